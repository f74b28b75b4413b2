"""What the asset-generator checks share: the engine's key table as zantor-keys prints it, and
the verdict on a list of differences."""

import json
import subprocess


def key_table(zantor_keys):
    """The forty keys of zantor-keys --key-table, each a dict."""
    return json.loads(subprocess.run([zantor_keys, "--key-table"], check=True,
                                     capture_output=True, text=True).stdout)


def verdict(differ, agreed):
    """Prints each difference, or the one line that says all agree; the exit status."""
    for line in differ:
        print(line)
    if differ:
        return 1
    print(agreed)
    return 0
