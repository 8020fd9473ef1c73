"""Orca, the screen reader, with its speech written out instead of spoken.

Run with Debian's /usr/bin/python3, where Orca's modules are. Orca logs every
utterance as a "SPEECH OUTPUT: '...'" line before it hands it to a speech
server; here no speech server is started (on a machine without sound the one
Orca spawns can stall Orca's main loop, and then Orca hears no key at all),
and the log goes to standard output, which the caller makes a pseudo-terminal
so that each line arrives as it is written.

Started from its modules rather than as /usr/bin/orca, which ends other
processes of the user that are named orca. The settings are a new user's,
kept in PREFS_FOLDER, except that Orca does not echo the keys it hears and
does not look for a braille display: what is left in the log is what Orca
says of the programs.

Usage: orca_runner.py PREFS_FOLDER
"""

import sys


def main(prefs_folder):
    from orca import debug

    debug.debugLevel = debug.LEVEL_INFO  # utterances and the keys Orca sees
    debug.debugFile = sys.stdout

    from orca import orca, speech

    speech.init = lambda: None
    settings = orca.getSettingsManager()
    settings.activate(prefs_folder, {
        "enableKeyEcho": False,
        "enableEchoByCharacter": False,
        "enableEchoByWord": False,
        "enableBraille": False,
    })
    sys.path.insert(0, settings.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
