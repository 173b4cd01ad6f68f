#!/usr/bin/env python3
"""The numpy counterparts of the tools, timed on the profile the benchmark hands over.

Usage: numpy_peers.py SAMPLES.f64 TRACES LONG_TRACE GAINS.f64 COEFFICIENTS.f64 THRESHOLD BASE
Prints one line per counterpart: its name and the best CPU time of a run in seconds.
Each counterpart is the plain vectorised numpy a GPR user would write, returning a new array.
"""
import sys
import time

import numpy as np


def time_power_gain(x, gains):
    return x * gains  # one gain per row, broadcast over the traces


def running_mean_dewow(x, window=25):
    # Subtracts the running mean of `window` samples around each sample (shorter at the trace ends).
    half = window // 2
    padded = np.pad(x, ((0, 0), (half + 1, half)), mode="constant")
    sums = np.cumsum(padded, axis=1)
    counts = np.convolve(np.ones(x.shape[1]), np.ones(window), mode="same")
    return x - (sums[:, window:] - sums[:, :-window]) / counts


def smoothing(x, window=5):
    half = window // 2
    padded = np.pad(x, ((0, 0), (half, half)), mode="edge")
    out = np.zeros_like(x)
    for k in range(window):
        out += padded[:, k:k + x.shape[1]]
    return out / window


def threshold(x, level):
    return np.where(np.abs(x) < level, 0.0, x)


def neighbour_filter(x, base):
    # The sample against the mean of its neighbours `base` samples above and below (zeros past the ends).
    up = np.zeros_like(x)
    down = np.zeros_like(x)
    up[:, base:] = x[:, :-base]
    down[:, :-base] = x[:, base:]
    return (2.0 * x - up - down) / 2.0


def correlation(x, coefficients):
    # out[i] = sum_k c[k] x[i + k - shift], zeros past the ends: the wavelet filter's correlation.
    count = len(coefficients)
    shift = int(round(count / 2.0))
    padded = np.pad(x, ((0, 0), (shift, count)), mode="constant")
    out = np.zeros_like(x)
    for k, c in enumerate(coefficients):
        out += c * padded[:, k:k + x.shape[1]]
    return out


def best_cpu_seconds(run, repeats=5):
    best = float("inf")
    for _ in range(repeats):
        start = time.process_time()
        run()
        best = min(best, time.process_time() - start)
    return best


def main():
    samples_path, traces, long_trace, gains_path, coefficients_path, level, base = sys.argv[1:8]
    x = np.fromfile(samples_path, dtype="<f8").reshape(int(traces), int(long_trace))
    gains = np.fromfile(gains_path, dtype="<f8")
    coefficients = np.fromfile(coefficients_path, dtype="<f8")
    peers = {
        "abs": lambda: np.abs(x),
        "threshold": lambda: threshold(x, float(level)),
        "neighbour_filter": lambda: neighbour_filter(x, int(base)),
        "time_power_gain": lambda: time_power_gain(x, gains),
        "correlation": lambda: correlation(x, coefficients),
        "running_mean_dewow": lambda: running_mean_dewow(x),
        "smoothing": lambda: smoothing(x),
        "copy": lambda: x.copy(),
    }
    for name, run in peers.items():
        print(name, f"{best_cpu_seconds(run):.6f}", flush=True)


if __name__ == "__main__":
    main()
