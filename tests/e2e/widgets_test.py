"""The host's controls and widgets in the real player: a replay taps, drags and types on a page of
controls, turns to a page of widgets, and both pages are checked by a few pixels of each tile."""
import os
import subprocess
import sys
import tempfile

from e2e import check, finish, patch_service, pixel

player, pack, project = sys.argv[1:4]
shots = sys.argv[4] if len(sys.argv) > 4 else None


def near(colour, wanted, within=40):
    return all(abs(a - b) <= within for a, b in zip(colour, wanted))


def expect(shot, x, y, wanted, what):
    colour = pixel(shot, x, y)
    check(near(colour, wanted), f"{what}: {wanted} at {x},{y} of {os.path.basename(shot)}, not {colour}")


gold, green, blue, white, grey = (242, 179, 51), (51, 204, 77), (51, 102, 242), (242, 242, 242), (77, 77, 89)
pink, backdrop, tile = (204, 77, 153), (13, 13, 20), (41, 46, 66)


def centre_of_run(shot, x, y, wanted, across=()):
    """The middle of the run of `wanted` pixels on row `y` that holds `x`, read on through pixels
    of the colours `across`, such as a line drawn over the run."""
    def within(at):
        colour = pixel(shot, at, y)
        return any(near(colour, one) for one in (wanted, *across))
    left = right = x
    while left > 0 and within(left - 1):
        left -= 1
    while within(right + 1):
        right += 1
    return (left + right) // 2


def looks(before, opened, controls, early, shown, widgets):
    """Telling pixels of each tile, in screen pixels from the bottom left: (shot, x, y, colour, what)."""
    return [
        (before, 100, 590, gold, "the button before its click"),
        (controls, 100, 590, green, "the clicked button"),
        (controls, 360, 560, blue, "the clicked box"),
        (before, 500, 560, gold, "the drag box before its drag"),
        (controls, 500, 560, green, "the dragged box"),
        (before, 770, 630, green, "the toggle's sprite, on"),
        (controls, 770, 630, (102, 102, 115), "the toggle's sprite, off"),
        (before, 850, 580, grey, "the slider at a quarter"),
        (controls, 850, 580, blue, "the slider at three quarters"),
        (opened, 720, 400, (217, 217, 230), "the drop-down's list over the tile below"),
        (before, 990, 650, gold, "the vertical grid list's item 0"),
        (controls, 990, 650, white, "the vertical grid list's item 8, scrolled up"),
        (before, 25, 430, blue, "the horizontal grid list's item 0"),
        (before, 345, 420, green, "the table's cell 0"),
        (before, 345, 360, white, "the table's cell 1"),
        (before, 680, 300, (153, 64, 153), "the panel that the layer's start function coloured"),
        (before, 1060, 320, gold, "the scene drag's piece"),
        (controls, 1060, 320, green, "the piece dragged over the scene"),
        (before, 150, 120, (20, 20, 31), "no item 6 yet in the controller's list"),
        (controls, 150, 120, green, "item 6 in the controller's longer list"),
        (before, 360, 184, (20, 20, 31), "the scroll rect's padding at the top"),
        (shown, 160, 586, (49, 91, 207), "the radar chart's polygon"),
        (shown, 90, 650, tile, "beside the radar chart"),
        (shown, 549, 586, gold, "the ring's fill at a quarter"),
        (shown, 529, 635, grey, "the ring's track beyond 0.3"),
        (widgets, 529, 635, gold, "the ring's fill towards a half"),
        (shown, 800, 560, green, "the snapping view's node 3"),
        (widgets, 800, 560, pink, "the snapping view's node 4"),
        (shown, 1120, 540, green, "the carousel's centre card 2"),
        (widgets, 1120, 540, pink, "the carousel's centre card 3"),
        (shown, 60, 400, gold, "the paged strip's page 1"),
        (widgets, 60, 400, blue, "the paged strip's page 2"),
        (shown, 360, 346, gold, "the recycling strip's enlarged image 0"),
        (widgets, 360, 346, blue, "the recycling strip's enlarged image 1"),
        (shown, 790, 346, gold, "the sliding select's item 0 at the marker"),
        (widgets, 790, 346, blue, "the sliding select's item 1 at the marker"),
        # 28 below an item's centre lies within its mark at any scale from 0.8 to 1.2.
        (shown, 790, 318, (102, 102, 115), "item 1 not yet chosen"),
        (early, 1000, 392, tile, "the delayed box, still hidden"),
        (shown, 1000, 392, gold, "the delayed box, shown"),
        (shown, 1190, 399, green, "the fitted text's line, one line down"),
        (widgets, 1190, 373, green, "the fitted text's line below two lines"),
        (early, 245, 106, gold, "the timeline's bar just back from the end"),
        (early, 60, 106, tile, "nor yet at its start"),
        (widgets, 60, 106, gold, "the timeline's bar back at its start"),
    ]


with tempfile.TemporaryDirectory() as temp:
    out = os.path.join(temp, "out")
    packed = subprocess.run([pack, project, out], capture_output=True, text=True, timeout=60)
    check(packed.returncode == 0, "pack: " + packed.stderr)
    where = shots or temp
    before, opened, controls, early, shown, widgets = (
        os.path.join(where, name + ".png") for name in
        ("controls-before", "dropdown", "controls", "widgets-early", "widgets-before", "widgets"))
    steps = os.path.join(temp, "steps.txt")
    with open(steps, "w") as replay:
        # The pages are made once the update is done, in however many frames that takes.
        replay.write(f"until ready\nwait 2\nscreenshot {before}\n"
                     "tap 160 590\n"                    # the JButton
                     "tap 410 590\n"                    # the pointer-click box
                     "drag 550 590 420 560 0.3\n"       # the drag box onto the click box
                     "tap 720 640\n"                    # the toggle, which starts on
                     "tap 870 640\ntype 你好\n"         # the field
                     "tap 865 580\n"                    # the slider, at three quarters
                     "tap 800 528\nwait 0.2\n"          # opens the drop-down
                     f"screenshot {opened}\n"
                     "tap 800 448\n"                    # its second option
                     "drag 1120 500 1120 600 0.5\n"     # the vertical grid list, up by 100
                     "drag 1120 346 1120 100 0.3\n"     # the scene drag, off the UI
                     "tap 160 36\n"                     # more items for the controller's list
                     "drag 480 150 480 250 0.3\n"       # the scroll rect, up
                     "wait 0.5\n"
                     f"screenshot {controls}\n"
                     "tap 1240 40\nwait 0.3\n"
                     f"screenshot {early}\nwait 1.2\n"
                     f"screenshot {shown}\n"
                     "drag 480 591 480 666 0.3\n"      # the ring, to its top
                     "drag 840 586 740 586 0.3\n"      # the snapping view, on by a node
                     "drag 1120 586 1040 586 0.3\n"    # the carousel, on by a card
                     "drag 200 350 120 350 0.3\n"      # the paged strip, on by a page
                     "drag 560 374 470 374 0.3\n"      # the recycling strip, on by an image
                     "drag 880 374 790 374 0.3\n"      # the sliding select, on by an item
                     "tap 1195 314\n"                  # fills the fitted text
                     "tap 1045 314\n"                  # the link
                     "wait 1\n"
                     f"screenshot {widgets}\nquit 5\n")
    with patch_service(os.path.join(out, "patch/Android")) as web:
        game = subprocess.run([player, "--package", os.path.join(out, "game.zip"), "--data",
                               os.path.join(temp, "data"), "--meta", web, "--headless", "--size",
                               "1280x720", "--replay", steps], capture_output=True, text=True,
                              timeout=120)
    log = game.stderr
    check(game.returncode == 5, f"the replay, status {game.returncode}:\n{log}")
    check("[error]" not in log, "no errors:\n" + log)
    for heard in ("JButton clicked", "PointerClick clicked", "PeltoUIDrag began on Drag",
                  "PeltoUIDrag ended on Click", "PeltoToggle false", "PeltoInputField 你好",
                  "PeltoDropDown 1", "UILayer started as 2", "PeltoDrag ended over nil",
                  "SuperScrollViewController continued to true", "PeltoScrollRect drag began on Row1",
                  "PeltoScrollRect drag ended", "widgets shown",
                  "AnnularSlider 0.50", "PeltoScrollView chose 4", "GalleryUI centre 3",
                  "AutoAdsorptionScrollView page 1", "linkId:home"):
        check(f"[info] {heard}\n" in log, f"the log says {heard!r}:\n{log}")
    shots = (before, opened, controls, early, shown, widgets)
    for shot in shots:
        check(os.path.exists(shot), "no screenshot " + shot)
    if all(os.path.exists(shot) for shot in shots):
        for shot, x, y, wanted, what in looks(before, opened, controls, early, shown, widgets):
            expect(shot, x, y, wanted, what)
        check(sum(pixel(controls, 360, 184)) > 400, "a row where the scroll rect's padding was")
        # A scroll rect's drag starts where the pointer is when it begins, so how far the sliding
        # select moves follows the frames: its item 1 is looked for where the drag left it, read
        # across the red marker line that stands over it.
        middle = centre_of_run(widgets, 790, 346, blue, across=[(255, 64, 64)])
        expect(widgets, middle, 318, (255, 255, 255), "item 1 chosen")

    # By finger, as on a phone, with the mouse left hovering over a corner: the button follows the
    # finger, and the recycling strip snaps when the finger lifts.
    touched, touch_shown, touch_widgets = (os.path.join(where, name + ".png") for name in
                                           ("touch-controls", "touch-widgets-before", "touch-widgets"))
    steps = os.path.join(temp, "touch.txt")
    with open(steps, "w") as replay:
        replay.write("until ready\nwait 2\n"
                     "tap 1270 710\n"                   # the mouse, left in the corner
                     "touch 160 590\n"                  # the JButton: one click
                     f"wait 0.2\nscreenshot {touched}\n"
                     "swipe 160 590 260 590 0.1\n"      # travels too far to click
                     "swipe 160 590 260 590 0.6\n"      # held, but travelling: no long press
                     "swipe 160 590 160 590 0.6\n"      # held in place: one long press
                     "wait 0.3\n"
                     "touch 1240 40\nwait 1.5\n"
                     f"screenshot {touch_shown}\n"
                     "swipe 560 374 470 374 0.3\n"      # the recycling strip, on by an image
                     f"wait 1\nscreenshot {touch_widgets}\nquit 5\n")
    with patch_service(os.path.join(out, "patch/Android")) as web:
        game = subprocess.run([player, "--package", os.path.join(out, "game.zip"), "--data",
                               os.path.join(temp, "touch-data"), "--meta", web, "--headless",
                               "--size", "1280x720", "--replay", steps], capture_output=True,
                              text=True, timeout=120)
    log = game.stderr
    check(game.returncode == 5, f"the finger's replay, status {game.returncode}:\n{log}")
    check("[error]" not in log, "no errors by finger:\n" + log)
    for heard, times in (("JButton clicked", 1), ("JButton long press", 1)):
        count = log.count(f"[info] {heard}\n")
        check(count == times, f"by finger the log says {heard!r} {count} times, not {times}:\n{log}")
    shots = (touched, touch_shown, touch_widgets)
    if all(os.path.exists(shot) for shot in shots):
        expect(touched, 100, 590, green, "the button that a finger clicked")
        expect(touch_shown, 360, 346, gold, "the recycling strip's image 0, before the swipe")
        # Snapped, image 1 stands flush with the strip's left edge and image 2 begins at 438;
        # left where the finger let go, it would still be 10 pixels to the right.
        expect(touch_widgets, 360, 346, blue, "the recycling strip's image 1, after the swipe")
        expect(touch_widgets, 443, 374, green, "the recycling strip's image 2, snapped")
    else:
        check(False, f"no screenshots by finger: {shots}")

finish()
