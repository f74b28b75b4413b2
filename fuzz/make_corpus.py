#!/usr/bin/env python3
"""Writes the machine fuzzer's seed corpus: realistic key sequences as it reads them.

A byte below 120 types key (byte % 40); the shift keys are codes 10 (orange) and 15 (purple).
"""
import pathlib

CODES = {
    "ON": 0, "0": 1, ".": 2, "=": 3, "+": 4, "C": 5, "1": 6, "2": 7, "3": 8, "-": 9,
    "ORANGE": 10, "4": 11, "5": 12, "6": 13, "*": 14, "PURPLE": 15, "7": 16, "8": 17, "9": 18,
    "/": 19, "+/-": 20, "RCL": 21, "->M": 22, "RM": 23, "M+": 24, "K": 25, "%": 26, "CFj": 27,
    "S+": 28, "<-": 29, "INPUT": 30, "MU": 31, "CST": 32, "PRC": 33, "MAR": 34, "N": 35,
    "I/YR": 36, "PV": 37, "PMT": 38, "FV": 39,
}
ORANGE = {"STO": 21, "AMORT": 39, "IRR/YR": 32, "NPV": 33, "Nj": 27, "CALL": 5, "BEG/END": 34,
          "P/YR": 38, "xP/YR": 35, "NOM%": 36, "EFF%": 37, "DISP": 3, "y^x": 14, "(": 23,
          ")": 24, "SWAP": 25, "x^2": 4, "sqrt": 9, "1/x": 19, "n!": 8, "e^x": 6, "LN": 7,
          "E": 20, "RND": 29, "%CHG": 26, "CLS": 22, "S-": 28, "xbar": 16, "Sx": 17,
          "sigmax": 18, "xhat": 11, "yhat": 12, "xbarw": 13, "OFF": 0}
PURPLE = {"n": 11, "sumx": 12, "sumy": 13, "sumx2": 16, "sumy2": 17, "sumxy": 18}

SEEDS = {
    "mortgage": "CALL 360 N 6 I/YR 100000 PV PMT AMORT = = = AMORT = = =",
    "mortgage_begin": "BEG/END 12 N 12 I/YR 1000 PV 0 FV PMT I/YR BEG/END",
    "rate_solve": "10 N 1000 +/- PV 0 PMT 2000 FV I/YR",
    "cash_flows": "CALL 1000 +/- CFj 300 CFj 4 Nj 10 I/YR NPV IRR/YR RCL CFj 1 RCL CFj +",
    "statistics": "CLS 1 INPUT 2 S+ 2 INPUT 4 S+ 3 INPUT 6 S+ xbar SWAP Sx sigmax 4 yhat xhat n sumxy",
    "chain": "2 + 3 * 4 = ( 5 - 1 ) / 0 = C 2 * 3 K = 4 = 200 + 10 % = 9 sqrt 2 y^x 0.5 =",
    "memory": "5 STO 3 2 STO + 3 RCL 3 7 ->M 3 M+ RM DISP 4 DISP = 2 / 3 = RND",
    "entry": "1234.5 E 7 +/- <- <- . ORANGE . 0 0 7 +/- C CALL",
    "business": "100 CST 125 PRC MU MAR 40 MAR 100 PRC CST",
    "power": "OFF ON 1 E 999 P/YR 171 n! 2 +/- y^x 0.5 =",
}

def encode(script):
    out = bytearray()
    for token in script.split():
        if token in CODES:
            out.append(CODES[token])
        elif token in ORANGE:
            out += bytes([10, ORANGE[token]])
        elif token in PURPLE:
            out += bytes([15, PURPLE[token]])
        elif all(c.isdigit() or c == "." for c in token):
            out += bytes(CODES[c] for c in token)
        else:
            raise SystemExit(f"unknown token {token!r}")
    out += bytes([240])  # and paint
    return bytes(out)

folder = pathlib.Path(__file__).with_name("corpus") / "machine_fuzzer"
folder.mkdir(parents=True, exist_ok=True)
for name, script in SEEDS.items():
    (folder / name).write_bytes(encode(script))
