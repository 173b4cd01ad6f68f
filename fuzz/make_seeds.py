#!/usr/bin/env python3
"""Writes the small seed corpora of the fuzz targets (fuzz/corpus/<target>/): valid inputs of each reader and a
few cut ones. The header corpus and the palettes come from the program's own files and are not made here."""
import math
import pathlib
import struct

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


if __name__ == "__main__":
    tool_seeds()
    link_seeds()
    terminal_seeds()
    configuration_seeds()
