"""Kadrel's main window seen from outside: where the board, the tool-bar
buttons and the status bar are, found from the window's real size, the
board's layout rules and what the screenshot shows, and what a square or a
candidate looks like."""

from x_session import Failure, poll

BORDER_GREY = (128, 128, 128)
PALE_CYAN = (204, 255, 255)
WHITE = (255, 255, 255)

# The tool bar's entries, left to right; None is a separator.
TOOL_BAR = [None, "Setup", "Play", "Pause", None, "Save", None, "Undo", None, "Print"]

BOARD_LEFT = 10  # the board sits 10 pixels in from the window's left edge
# A square's inside, past its grey border and past the keyboard square's
# frame, which lies two pixels wide just inside the border.
SQUARE_INSET = 5


class BoardGeometry:
    """The board's rectangle in window coordinates, 27 units a side."""

    def __init__(self, left, top, width, height):
        if width % 27 or height % 27 or width == 0 or height == 0:
            raise Failure(f"the board found is {width} x {height}, not a multiple of 27 a side")
        self.left, self.top, self.width, self.height = left, top, width, height
        self.unit_w, self.unit_h = width // 27, height // 27

    def square(self, row, column):
        """x, y, width, height of a square."""
        return (self.left + column * 3 * self.unit_w, self.top + row * 3 * self.unit_h,
                3 * self.unit_w, 3 * self.unit_h)

    def square_centre(self, row, column):
        x, y, w, h = self.square(row, column)
        return x + w // 2, y + h // 2

    def candidate(self, row, column, digit):
        """x, y, width, height of the digit's candidate sub-square."""
        i = digit - 1
        return (self.left + (column * 3 + i % 3) * self.unit_w, self.top + (row * 3 + i // 3) * self.unit_h,
                self.unit_w, self.unit_h)

    def candidate_centre(self, row, column, digit):
        x, y, w, h = self.candidate(row, column, digit)
        return x + w // 2, y + h // 2

    def background(self, row, column):
        box = (row // 3) * 3 + column // 3
        return WHITE if box % 2 else PALE_CYAN


def find_board(image):
    """The board from the window's size and what it shows: its width is the
    largest multiple of 27 that leaves 10 pixels each side; its top is the
    first row that is border grey all the way across; its height is the run
    of border grey down its left edge."""
    width = 27 * ((image.width - 2 * BOARD_LEFT) // 27)
    if width <= 0:
        return None
    top = None
    for y in range(image.height):
        if all(image.pixel(x, y) == BORDER_GREY for x in range(BOARD_LEFT, BOARD_LEFT + width, 3)):
            top = y
            break
    if top is None:
        return None
    bottom = top
    while bottom + 1 < image.height and image.pixel(BOARD_LEFT, bottom + 1) == BORDER_GREY:
        bottom += 1
    height = bottom - top + 1
    if height % 27:
        return None
    return BoardGeometry(BOARD_LEFT, top, width, height)


def has_ink(image, rect, background, inset=SQUARE_INSET):
    """Whether anything but the background shows inside rect."""
    x, y, w, h = rect
    inner = image.crop(x + inset, y + inset, w - 2 * inset, h - 2 * inset)
    return inner.colours() != {background}


def square_inside(image, board, row, column, inset=SQUARE_INSET):
    x, y, w, h = board.square(row, column)
    return image.crop(x + inset, y + inset, w - 2 * inset, h - 2 * inset)


def tool_buttons(image, board):
    """Centres of the tool-bar buttons by name. Between the menu bar and the
    board, the columns that show anything fall into groups: a thin group is
    a separator, a wide one a framed button, in the tool bar's order."""
    band_top, band_bottom = 0, board.top - 10
    background = image.pixel(image.width - 1, band_bottom - 1)
    # The tool bar is the band's lower part: the rows below the last blank
    # row under the menu bar's text.
    rows = [any(image.pixel(x, y) != background for x in range(image.width)) for y in range(band_top, band_bottom)]
    # Menu bar text first, then a gap, then the tool bar.
    y = 0
    while y < len(rows) and not rows[y]:
        y += 1
    while y < len(rows) and rows[y]:
        y += 1
    tool_top = y
    # Lines across the whole window part the menu bar from the tool bar.
    band = [yy for yy in range(tool_top, band_bottom)
            if sum(image.pixel(x, yy) != background for x in range(image.width)) < image.width * 0.9]
    columns = [any(image.pixel(x, yy) != background for yy in band) for x in range(image.width)]
    groups, start = [], None
    for x, inked in enumerate(columns + [False]):
        if inked and start is None:
            start = x
        elif not inked and start is not None:
            groups.append((start, x))
            start = None
    names = [name for name in TOOL_BAR if name]
    # Each button is framed, so its columns form one group of its own.
    buttons = [g for g in groups if g[1] - g[0] > 6]
    if len(buttons) != len(names):
        raise Failure(f"found {len(buttons)} tool-bar buttons, expected {len(names)}")
    middle = (tool_top + band_bottom) // 2
    return {name: ((a + b) // 2, middle) for name, (a, b) in zip(names, buttons)}


# The Board menu's entries, top to bottom; None is a separator.
BOARD_MENU = ["New", "Restart play", None, "Open...", "Save As...", "Save", None, "Print...", None, "Undo",
              None, "Exit"]


def menu_items(image, names):
    """Centres of a pop-up menu's entries by name, in the pop-up's own
    coordinates: the rows that show anything fall into groups, a thin group
    is a separator, any other an entry, in the menu's order."""
    counts = {}
    for i in range(0, len(image.pixels), 3):
        colour = image.pixels[i:i + 3]
        counts[colour] = counts.get(colour, 0) + 1
    background = tuple(max(counts, key=counts.get))
    # The frame's outer rows and columns are left out.
    rows = [any(image.pixel(x, y) != background for x in range(3, image.width - 3))
            for y in range(3, image.height - 3)]
    groups, start = [], None
    for y, inked in enumerate(rows + [False]):
        if inked and start is None:
            start = y
        elif not inked and start is not None:
            groups.append((start + 3, y + 3))
            start = None
    if len(groups) != len(names):
        raise Failure(f"found {len(groups)} entries in the menu, expected {len(names)}")
    return {name: (image.width // 2, (a + b) // 2) for name, (a, b) in zip(names, groups) if name}
