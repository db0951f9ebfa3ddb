"""Unpacks the Windows zip, installs it under Wine as a user would, and compares what it plays with the Linux build.

scripts/test-windows builds what this needs and gives it a display.
"""
import os
import re
import shutil
import subprocess
import tempfile
import unittest
import wave
import zipfile
from pathlib import Path

import numpy as np

BUILD = Path(__file__).resolve().parents[2] / "build"
LINUX, WINDOWS = BUILD / "release", BUILD / "windows"

USER = "贝斯 手"
REGISTRY_KEY = r"HKCU\Software\Quelto Audio\Zevrin"
SYSTEM_DLLS = set("""advapi32 comctl32 comdlg32 dxgi gdi32 imm32 kernel32 msvcrt ole32 oleaut32 opengl32 rpcrt4 shell32
                     shlwapi user32 version wininet winmm ws2_32 wsock32""".split())


def dos_path(path):
    return "Z:" + str(path).replace("/", "\\")


def read_wav(path):
    with wave.open(str(path)) as file:
        octets = np.frombuffer(file.readframes(file.getnframes()), np.uint8).reshape(-1, 3)
    return np.pad(octets, ((0, 0), (1, 0))).view("<i4").ravel() / 2.0**31


def level_of(samples):
    return 10 * np.log10(np.mean(samples**2) + 1e-30)


class Home:
    """A user's home, in which Linux programs run, and Windows programs under a Wine of their own."""

    def __init__(self, folder):
        folder.mkdir()
        self.environment = {
            "PATH": os.environ["PATH"],
            "DISPLAY": os.environ["DISPLAY"],
            "XAUTHORITY": os.environ.get("XAUTHORITY", ""),
            "HOME": str(folder),
            "USER": USER,
            "LC_ALL": "C.UTF-8",
            "WINEDEBUG": "-all",
            # Without these Wine offers to download .NET and a browser, and answers a crash with a dialog.
            "WINEDLLOVERRIDES": "mscoree,mshtml,winemenubuilder.exe,winedbg.exe=",
        }

    def run(self, *command, check=True):
        # Wine's servers inherit their first client's output, so a pipe would stay open for as long as they do.
        with tempfile.TemporaryFile("w+", errors="replace") as log:
            status = subprocess.run(command, env=self.environment, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                    timeout=1800).returncode
            log.seek(0)
            assert status == 0 or not check, f"{command} ended with {status}:\n{log.read()}"
        return status == 0

    def wine(self, *command, check=True):
        return self.run("wine", *(dos_path(word) if isinstance(word, Path) else word for word in command), check=check)


class WindowsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = Path(cls.enterClassContext(tempfile.TemporaryDirectory(dir=WINDOWS)))

        with zipfile.ZipFile(BUILD / "Zevrin-Windows.zip") as archive:
            archive.extractall(cls.work / USER)
        cls.package = cls.work / USER / "Zevrin"
        cls.modules = {"VST3": cls.package / "Zevrin.vst3/Contents/x86_64-win/Zevrin.vst3",
                       "VST": cls.package / "Zevrin.dll"}

        cls.linux = Home(cls.work / "linux")
        cls.linux.run(LINUX / "bin/zevrin-content", "--libraries", LINUX / "libraries")
        cls.linux.run(LINUX / "bin/zevrin-content", "--no-libraries")
        samples = cls.work / "linux/Documents/Quelto Audio/ZVR/Samples"
        shutil.rmtree(samples, ignore_errors=True)
        samples.symlink_to(LINUX / "libraries")

        # One server for the whole run: a program that starts while an idle one is shutting down can fail.
        cls.windows = Home(cls.work / "windows")
        (cls.work / "windows/.wine").mkdir()
        cls.windows.run("wineserver", "--persistent")
        cls.addClassCleanup(cls.windows.run, "wineserver", "--wait")
        cls.addClassCleanup(cls.windows.run, "wineserver", "--kill")
        cls.windows.wine("wineboot", "--init")
        cls.windows.wine(cls.package / "zevrin-content.exe")

    def assert_modules_play_like_linux(self, *options):
        wav = self.work / USER / "demo.wav"
        module = LINUX / "src/plugin/Zevrin_artefacts/Release/VST3/Zevrin.vst3"
        self.linux.run(LINUX / "bin/zevrin-host", *options, module, wav)
        expected = read_wav(wav)
        self.assertGreater(level_of(expected), -40)

        for name, module in self.modules.items():
            with self.subTest(name):
                wav.unlink()
                self.windows.wine(WINDOWS / "bin/zevrin-host.exe", *options, module, wav)

                # A delay of one sample leaves a difference of about -15 dB, and 0.1 dB of level one of -39 dB.
                difference = level_of(read_wav(wav) - expected) - level_of(expected)
                print(f"{name} differs by {difference:.0f} dB", end=" ", flush=True)
                self.assertLess(difference, -60)
        return expected

    def test_modules_play_the_demo_line_as_on_linux(self):
        self.assert_modules_play_like_linux()

    def test_a_state_saved_on_linux_restores(self):
        state = self.work / USER / "state.bin"
        self.linux.run(LINUX / "bin/zevrin-host", "--state", LINUX / "content/ZVR/Presets4/Night Drift.zvrstate",
                       "--state-out", state, LINUX / "src/plugin/Zevrin_artefacts/Release/VST/Zevrin.so",
                       self.work / "unused.wav")
        restored = self.assert_modules_play_like_linux("--state", state)

        # Were the state ignored, both systems would play the default sound alike.
        default = self.assert_modules_play_like_linux()
        self.assertGreater(level_of(restored - default) - level_of(default), -20)

    def test_binaries_export_their_entry_points_and_need_only_the_system(self):
        for binary, entry_points in [(self.modules["VST3"], {"GetPluginFactory", "InitDll", "ExitDll"}),
                                     (self.modules["VST"], {"VSTPluginMain"}),
                                     (self.package / "Zevrin.exe", set()),
                                     (self.package / "zevrin-content.exe", set())]:
            with self.subTest(binary.name):
                headers = subprocess.check_output(["x86_64-w64-mingw32-objdump", "-p", binary], text=True)
                self.assertLessEqual(entry_points, set(re.findall(r"^\t\[ *\d+\] (\w+)$", headers, re.M)))
                self.assertLessEqual(set(re.findall(r"dll name: (.*)\.dll", headers.lower())), SYSTEM_DLLS)

    def test_editors_open_and_paint(self):
        for name, module in self.modules.items():
            with self.subTest(name):
                self.windows.wine(WINDOWS / "bin/zevrin-probe.exe", "screenshot", module, WINDOWS / f"editor-{name}.png")

    def test_a_new_sample_folder_is_registered_only_where_a_value_exists(self):
        samples = rf"C:\users\{USER}\Documents\Quelto Audio\ZVR\Samples"
        parent, elsewhere = samples.rsplit("\\", 1)[0], r"C:\Elsewhere\Samples"
        export = self.work / "key.reg"

        def choose(folder):
            return self.windows.wine(WINDOWS / "bin/zevrin-probe.exe", "sample-folder", folder, check=False)

        def registered():
            export.unlink(missing_ok=True)
            if not self.windows.wine("reg", "export", REGISTRY_KEY, export, check=False):
                return None
            found = re.search(r'^"SamplePath"=(.*)$', export.read_text("utf-16"), re.M)
            return found and found.group(1).replace("\\\\", "\\")

        # The other tests need their samples back, whatever happens here.
        self.addCleanup(choose, samples)

        # A folder is taken only where the library that plays is found, so the other one gets its configurations.
        other = self.work / "windows/.wine/drive_c/Elsewhere/Samples"
        other.mkdir(parents=True, exist_ok=True)
        for configuration in (LINUX / "libraries").glob("*_DBConfig.cf"):
            shutil.copy(configuration, other)

        # What the value was, the folder chosen, whether the instrument takes it, and what the value is then.
        cases = [(None, r"C:\Nowhere\Samples", False, None),
                 (None, elsewhere, True, None),
                 (("REG_SZ", r"C:\Old"), samples, True, f'"{parent}"'),
                 (("REG_SZ", r"C:\Old"), samples, False, r'"C:\Old"'),
                 (("REG_DWORD", "7"), elsewhere, True, r'"C:\Elsewhere"'),
                 (("REG_BINARY", "00ff"), samples, True, "hex:00,ff")]

        for value, folder, accepted, expected in cases:
            with self.subTest(value=value, folder=folder):
                self.windows.wine("reg", "delete", REGISTRY_KEY, "/f", check=False)
                if value:
                    self.windows.wine("reg", "add", REGISTRY_KEY, "/v", "SamplePath", "/t", value[0], "/d", value[1],
                                      "/f")
                self.assertEqual(choose(folder), accepted)
                self.assertEqual(registered(), expected)


if __name__ == "__main__":
    unittest.main(verbosity=2)
