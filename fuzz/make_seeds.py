#!/usr/bin/env python3
"""Writes the small seed corpora of the fuzz targets (fuzz/corpus/<target>/): valid inputs of each reader and a
few cut ones. The header corpus and the palettes come from the program's own files and are not made here."""
import math
import pathlib
import struct
import zlib

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"


def write(folder, name, data):
    path = CORPUS / folder
    path.mkdir(parents=True, exist_ok=True)
    (path / name).write_bytes(data)


def short_string(text):
    data = text.encode("cp1251")
    return bytes([len(data)]) + data


def extended80(x):
    if x == 0:
        return bytes(10)
    mantissa, exponent = math.frexp(abs(x))
    field = (exponent - 1 + 16383) | (0x8000 if x < 0 else 0)
    return struct.pack("<QH", int(mantissa * 2**64), field)


def wavelet_payload(count):
    values = (93, 15, 0, 190, 24, 7, 7, 1, 10, 24, count)
    coefficients = b"".join(extended80(math.sin(i / 2.0) * math.exp(-i / 4.0)) for i in range(count))
    return struct.pack("<11i", *values) + coefficients


# Tool blocks as LoadFromStream reads them: caption, executing flag, payload.
PAYLOADS = {
    "Abs": (0, b""),
    "Comparator": (1, struct.pack("<i", 40)),
    "Adaptive Filter": (2, bytes([5, 3])),
    "Depthgain": (3, struct.pack("<i", 3) + struct.pack("<6i", 0, 10, 30, 40, 63, 90)),
    "Wavelet Filter": (4, wavelet_payload(5)),
}


def tool_block(name, caption, executing, payload):
    return short_string(caption) + bytes([executing]) + payload


def tool_list(names, brightness=10, contrast=120, palette="Grey"):
    data = b"TOOLS" + struct.pack("<ii", brightness, contrast) + short_string(palette) + bytes([8])
    for name in names:
        block = short_string(name) + tool_block(name, name, 1, PAYLOADS[name][1])
        data += struct.pack("<i", len(data) + 4 + len(block)) + block
    return data


def tool_seeds():
    for name, (selector, payload) in PAYLOADS.items():
        file = name.replace(" ", "_")
        write("tool_payload", file, bytes([selector]) + tool_block(name, name, 1, payload))
        write("tool_payload", file + "_cut", bytes([selector]) + tool_block(name, name, 0, payload)[:-1])
    write("tool_list", "all.tls", tool_list(list(PAYLOADS)))
    write("tool_list", "one.stcl", tool_list(["Depthgain"]))
    write("tool_list", "empty.tls", tool_list([]))
    write("tool_list", "unknown.tls", tool_list(["Abs"]).replace(b"Abs", b"Xyz"))
    write("tool_list", "cut.tls", tool_list(["Comparator", "Abs"])[:-3])


def trace_payload(samples, stack):
    offset = 512 * stack
    words = b"".join(struct.pack(">H", (s + offset) & 0xFFFF) for s in reversed(samples))
    return struct.pack("<H", len(samples) + 1) + words + bytes(4)


def chunks(data, size):
    out = b""
    for i in range(0, len(data), size):
        part = data[i:i + size]
        out += bytes([len(part)]) + part
    return out


def link_seeds():
    trace = b"ready" + trace_payload([(i * 37) % 200 - 100 for i in range(16)], 2) + b"finish"
    write("link", "trace", bytes([2, 0]) + chunks(trace, 7))
    write("link", "messages", bytes([1, 0]) + chunks(b"Kestrelbridge V1.0requestOKMxxIANOKSHyOOT", 5))
    write("link", "open_expires", bytes([1, 200]) + chunks(b"READY\x04\x00\x01\x02", 3) + chunks(trace, 40))


def terminal_seeds():
    size = bytes([22, 78])  # 24 rows, 80 columns
    page = (b"\x1b[0m\x1b[2J\x1b[1;1H\x1b[7m Service console" + b" " * 50 + b"firmware 1.0 \x1b[0m"
            b"\x1b(0\x1b[3;3Hlqqqqk\x1b[4;3Hx\x1b[4;8Hx\x1b[5;3Hmqqqqj\x1b(B"
            b"\x1b[4;5HLink\x1b[4;22H\x1b[1mopen\x1b[0m\x1b[18;1H> ")
    write("terminal", "status_page", size + chunks(page, 9))
    editing = (b"\r\nabc\b\bx\x1b[K\x1b[2;5r\x1b[?6h\x1b[9;1H\n\n\x1bM\x1b[2L\x1b[3M\x1b[4@\x1b[2P"
               b"\x1b7\x1b[?7l" + b"w" * 90 + b"\x1b8\x1b[3g\x1bH\t\x1b[20h\n\x1b#8\x1b)0\x0eq\x0f\x1bc")
    write("terminal", "editing", size + chunks(editing, 13))
    reports = b"\x05\x1b[c\x1bZ\x1b[5n\x1b[6n\x1b[>c\x1b]0;title\x07\x1bPq\x1b\\\x1b[38:5:1m\x1b[1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18m"
    write("terminal", "reports", bytes([2, 3]) + chunks(reports, 4))
    trace = b"ready" + trace_payload([(i * 37) % 200 - 100 for i in range(64)], 1) + b"finish\x1b[99999;99999H\x1b[12"
    write("terminal", "binary_trace", bytes([0, 0]) + chunks(trace, 33))


def configuration_seeds():
    write("configuration", "dorvane2.ini", (
        "[Position]\r\nLeft=10\r\nTop=20\r\nWidth=1200\r\nHeight=800\r\nWindowState=2\r\n"
        "[COM]\r\nComNumber=1\r\nDevice=sim\r\nBoudRate=115200\r\nDataBits=8\r\nStopBits=1\r\nAutoOpenPort=1\r\n"
        "Logging=0\r\n[General]\r\nInitialDir=/data\r\nLastFile=/data/a.zarn\r\nlanguage=1049\r\nOdometer=1\r\n"
        "OdometerMult=2\r\nTypeOfGPR=3\r\nSettingsHorizontalLabelIsTime=2\r\nDataLeftLabelIsTime=0\r\n"
        "[History]\r\n0= /data/a.zarn\r\n1= /data/b.zarn\r\n").encode("ascii"))
    write("configuration", "odd.ini", b"; note\n[ General ]\n  language = x\nno equals\n[History\n=value\n\xc0\xc1=1\n")


def dzt_file(samples=16, traces=6, bits=16, channels=1, text=b"line 7"):
    headers = b""
    for channel in range(channels):
        header = bytearray(1024)
        struct.pack_into("<5H", header, 0, 0x00FF, 1024, samples, bits, 1 << (bits - 1) if bits < 32 else 0)
        struct.pack_into("<5f", header, 10, 64.0, 50.0, 1.0, 0.0, 40.0 + channel)
        struct.pack_into("<I", header, 32, (46 << 25) | (3 << 21) | (9 << 16) | (12 << 11))
        struct.pack_into("<4H", header, 44, 128, len(text), 0, 0)
        struct.pack_into("<H", header, 52, channels)
        struct.pack_into("<f", header, 54, 9.0)
        header[98:104] = b"400MHz"
        header[128:128 + len(text)] = text
        headers += bytes(header)
    kind = {8: "B", 16: "H", 32: "i"}[bits]
    data = b""
    for scan in range(traces):
        for channel in range(channels):
            values = [scan, 0x6400 if scan % 3 == 0 else 0]
            for s in range(2, samples):
                wave = int(math.sin(s / 2.0 + channel) * (100 if bits == 8 else 1000 * (1 + scan)))
                values.append(wave + (1 << (bits - 1)) if bits < 32 else wave * 70000)
            if bits == 8:
                values = [v & 0xFF for v in values]
            data += struct.pack("<%d%s" % (samples, kind), *values)
    return headers + data


def dt1_pair(traces=4, points=12):
    hd = ("1234\nData Collected with a fuzz radar\nNUMBER OF TRACES   = %d\nNUMBER OF PTS/TRC  = %d\n"
          "TOTAL TIME WINDOW  = 60.0\nSTEP SIZE USED     = 0.25\nPOSITION UNITS     = m\n"
          "NUMBER OF STACKS   = 16\nNOMINAL FREQUENCY  = 250\n" % (traces, points)).encode()
    data = b""
    for t in range(traces):
        header = bytearray(128)
        struct.pack_into("<8f", header, 0, t + 1, t * 0.25, points, 0, 0, 2, 60.0, 16)
        if t == 2:
            header[100:106] = b"pipe A"
        data += bytes(header) + struct.pack("<%dh" % points, *[int(math.sin(s + t) * 9000) for s in range(points)])
    return hd, data


def rd3_pair(traces=5, samples=10):
    rad = ("SAMPLES:%d\nFREQUENCY:2000.0\nTIMEWINDOW:50.0\nDISTANCE INTERVAL:0.05\nLAST TRACE:%d\nSTACKS:8\n"
           "ANTENNAS:500 MHz shielded\n" % (samples, traces)).encode()
    data = b"".join(struct.pack("<%dh" % samples, *[int(math.cos(s * t) * 5000) for s in range(samples)])
                    for t in range(traces))
    return rad, data


def segy_file(traces=4, samples=8, fmt=3, interval=100):
    text = bytes([0x40]) * 3200
    binary = bytearray(400)
    struct.pack_into(">hhh", binary, 12, 1, 0, interval)
    struct.pack_into(">hhh", binary, 20, samples, samples, fmt)
    struct.pack_into(">HH", binary, 300, 0x0100, 1)
    kinds = {1: "I", 2: "i", 3: "h", 4: "i", 5: "f", 8: "b"}
    data = b""
    for t in range(traces):
        header = bytearray(240)
        struct.pack_into(">ii", header, 0, t + 1, t + 1)
        struct.pack_into(">h", header, 70, -1000)
        struct.pack_into(">i", header, 80, t * 50)
        struct.pack_into(">hh", header, 114, samples, interval)
        values = [int(math.sin(s + t) * 100) for s in range(samples)]
        if fmt == 1:
            values = [0x42640000] * samples  # IBM float 100.0
        elif fmt == 5:
            values = [v * 0.5 for v in values]
        data += bytes(header) + struct.pack(">%d%s" % (samples, kinds[fmt]), *values)
    return text + bytes(binary) + data


def journal_record(kind, payload):
    head = kind + struct.pack("<I", len(payload))
    return head + payload + struct.pack("<I", zlib.crc32(head + payload))


def journal_seeds():
    image = (CORPUS / "header" / "settings.stt").read_bytes()
    name = b"ZarnScan"
    profile = journal_record(b"S", struct.pack("<qI", 1700000000, len(name)) + name + image)
    traces = b"".join(journal_record(b"T", struct.pack("<16h", *[(i * t * 37) % 3000 - 1500 for i in range(16)]))
                      for t in range(3))
    journal = b"DVJOURN1" + profile + traces + profile
    write("journal", "whole.dvj", journal)
    write("journal", "torn.dvj", journal[:-7])
    write("journal", "no_traces.dvj", b"DVJOURN1" + profile)


def format_seeds():
    write("dzt", "16bit.dzt", dzt_file())
    write("dzt", "8bit.dzt", dzt_file(bits=8))
    write("dzt", "32bit.dzt", dzt_file(bits=32))
    write("dzt", "two_channels.dzt", dzt_file(channels=2, traces=3))
    write("dzt", "cut_header.dzt", dzt_file()[:600])
    write("dzt", "cut_scan.dzt", dzt_file()[:-5])
    hd, dt1 = dt1_pair()
    write("dt1", "pair", hd + b"\0" + dt1)
    write("dt1", "cut", hd + b"\0" + dt1[:-30])
    write("dt1", "no_window", hd.replace(b"TOTAL TIME WINDOW", b"TOTAL TIME") + b"\0" + dt1)
    rad, rd3 = rd3_pair()
    write("rd3", "pair", rad + b"\0" + rd3)
    write("rd3", "no_last_trace", rad.replace(b"LAST TRACE:5\n", b"") + b"\0" + rd3 + b"\1")
    write("rd3", "cut", rad + b"\0" + rd3[:-7])
    for fmt in (1, 2, 3, 5, 8):
        write("segy", "format%d.sgy" % fmt, segy_file(fmt=fmt))
    write("segy", "format4.sgy", segy_file(fmt=4))
    write("segy", "odd_sample_count.sgy", segy_file(traces=3, samples=7))
    write("segy", "cut.sgy", segy_file()[:3700])


if __name__ == "__main__":
    tool_seeds()
    link_seeds()
    terminal_seeds()
    configuration_seeds()
    format_seeds()
    journal_seeds()
