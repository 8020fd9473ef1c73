"""Installs the build into a temporary root, as a package would lay it out."""

import os
import subprocess
import tempfile


class InstalledRoot:
    """`cmake --install` of a build folder into a fresh temporary DESTDIR with
    the prefix /usr; everything goes when the object is cleaned up."""

    def __init__(self, build_dir):
        self._temp = tempfile.TemporaryDirectory(prefix="kadrel-install-")
        self.folder = self._temp.name
        self.root = os.path.join(self.folder, "root")
        environment = dict(os.environ, DESTDIR=self.root)
        subprocess.run(["cmake", "--install", build_dir, "--prefix", "/usr"],
                       env=environment, check=True, stdout=subprocess.DEVNULL)

    def path(self, relative):
        """A path under the installed /usr."""
        return os.path.join(self.root, "usr", relative)

    def cleanup(self):
        self._temp.cleanup()
