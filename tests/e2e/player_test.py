"""Packs a project, adds a script that the openssl command encrypted, and plays the package."""
import hashlib
import os
import sys
import tempfile
import zipfile

from e2e import check, finish, patch_service, run

player, pack, project = sys.argv[1:4]


with tempfile.TemporaryDirectory() as temp:
    out = os.path.join(temp, "out")
    packed = run(pack, project, out)
    check(packed.returncode == 0, "pack: " + packed.stderr)
    archive = os.path.join(out, "game.zip")
    with zipfile.ZipFile(archive) as zip:
        main = zip.read("assets/abfiles/lua/Main.lua").decode()
        check("function Main" not in main, "the scripts are packed encrypted")
        check("lua/Main.lua|" in zip.read("assets/abfiles/files.txt").decode(), "files.txt")
    check(os.path.isfile(os.path.join(out, "patch/Android/lua/Main.lua")), "the patch folder")

    # A script that the openssl command encrypted, with the development key and vector.
    folder = os.path.join(temp, "folder")
    with zipfile.ZipFile(archive) as zip:
        zip.extractall(folder)
    sealed = run("openssl", "enc", "-des-cbc", "-provider", "legacy", "-provider", "default",
                 "-base64", "-K", b"devkey01".hex(), "-iv", "0102030405060708",
                 "-in", os.path.join(project, "..", "sealed.lua"))
    check(sealed.returncode == 0, "openssl: " + sealed.stderr)
    with open(os.path.join(folder, "assets/abfiles/lua/Sealed.lua"), "w") as file:
        file.write(sealed.stdout)

    resealed = os.path.join(temp, "resealed.zip")
    with zipfile.ZipFile(resealed, "w") as zip:
        for root, _, files in os.walk(folder):
            for name in files:
                path = os.path.join(root, name)
                zip.write(path, os.path.relpath(path, folder))

    with patch_service(os.path.join(out, "patch/Android")) as web:
        for package in (resealed, folder):
            data = os.path.join(temp, "data-" + os.path.basename(package))
            played = run(player, "--package", package, "--data", data, "--meta", web, "--frames",
                         "300")
            log = played.stderr
            check(played.returncode == 3, f"{package}: the status given to Quit, not "
                  f"{played.returncode}:\n{log}")
            for line in ("[info] decoded 小明 4",
                         "[info] digest " + hashlib.md5(b"Corvane").hexdigest(),
                         '[info] saved {"channel":"e2e"}', "[info] sealed by openssl"):
                check(line in log, f"{package}: no line {line!r} in:\n{log}")
            check("[error]" not in log, f"{package}: errors in:\n{log}")

    bad = run(player, "--package", os.path.join(temp, "missing.zip"))
    check(bad.returncode == 2 and bad.stderr.count("\n") == 1, "a bad package: " + bad.stderr)
    bad = run(player, "--package", archive, "--platform", "amiga")
    check(bad.returncode == 2, "a bad option: " + bad.stderr)

finish()
