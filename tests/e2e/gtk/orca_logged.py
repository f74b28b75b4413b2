#!/usr/bin/python3
"""Orca as the tests run it: Debian's Orca, its debug log (where every "SPEECH OUTPUT" it says
is written) going to a file line by line, so a test can wait on it while Orca runs.

Orca's own launcher would write the log in blocks until Orca ends, and would refuse to start
while another Orca of the same user runs (another test's, on another X server).
    orca_logged.py LOG
"""
import runpy
import sys

log_path = sys.argv[1]
sys.argv = ["orca"]
# The launcher's own globals (run_path hands back a copy), where main looks its helpers up.
launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")["main"].__globals__
launcher["otherOrcas"] = lambda: []
# Keeps its own process name, so that other tests' Orcas do not count this one either.
launcher["setProcessName"] = lambda name: False

from orca import debug  # noqa: E402  (the launcher sets up the path first)

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log_path, "w", buffering=1)
sys.exit(launcher["main"]())
