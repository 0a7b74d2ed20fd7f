"""The one palette of the game, and the rules that give each colour its shade and its highlight."""

INK = "#2b1d3a"  # every outline
WHITE = "#ffffff"
CREAM = "#fff3d6"
BONE = "#efe4cb"
SAND = "#ecc88c"
STONE = "#c9b29a"
SILVER = "#e2eaf5"
STEEL = "#a9b8d0"
IRON = "#747e9e"
COAL = "#4a4566"
GOLD = "#ffc93c"
YELLOW = "#ffe76a"
ORANGE = "#ff9136"
RED = "#ea4a4a"
CRIMSON = "#b32d4f"
PINK = "#ff9cc0"
MAGENTA = "#dc5cc0"
LILAC = "#c5a8f7"
PURPLE = "#8b5ad6"
PLUM = "#5d3d8f"
NAVY = "#34478c"
BLUE = "#4488ee"
SKY = "#7fd0ff"
ICE = "#c9f1ff"
TEAL = "#35c2b0"
MINT = "#9cedc0"
LIME = "#a8dd4a"
GREEN = "#55bb55"
FOREST = "#2f8558"
TAN = "#d69a5a"
WOOD = "#b0703c"
BROWN = "#7d4c34"
SKIN = "#ffd9b5"
SKIN_TAN = "#e8ac78"
SKIN_DARK = "#b87850"
BLUSH = "#ff8f8f"

# Panels are calm and dark, so that white, light blue and red texts read well on them.
PANEL = "#22305e"
PANEL_DARK = "#161f42"
PANEL_LIGHT = "#35498a"


def mix(a, b, amount):
    """The colour `amount` (0 to 1) of the way from a to b."""
    channels = ((int(a[i : i + 2], 16), int(b[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(x + (y - x) * amount):02x}" for x, y in channels)


def shade(colour, amount=0.24):
    """Shadows lean towards violet rather than black, which keeps them lively."""
    return mix(colour, "#4a2670", amount)


def light(colour, amount=0.4):
    """Highlights lean towards warm sunlight."""
    return mix(colour, "#fffbe8", amount)
