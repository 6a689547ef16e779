"""The wheel carries the library of one platform, so it is tagged for that
platform alone: ZELTRA_WHEEL_PLATFORM names the tag (linux_x86_64, win32,
win_amd64), and the package goes to the platform's library folder. The module
calls the library through ctypes, so the wheel fits every Python 3 of that
platform (py3-none)."""

import os

from setuptools import Distribution, setup
from wheel.bdist_wheel import bdist_wheel


class PlatformDistribution(Distribution):
    def has_ext_modules(self):
        return True  # a binary beside the module: not a pure-Python package


class PlatformWheel(bdist_wheel):
    def finalize_options(self):
        self.plat_name = os.environ["ZELTRA_WHEEL_PLATFORM"]
        super().finalize_options()

    def get_tag(self):
        return "py3", "none", self.plat_name


setup(distclass=PlatformDistribution, cmdclass={"bdist_wheel": PlatformWheel})
