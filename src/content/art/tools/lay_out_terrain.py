#!/usr/bin/env python3
"""Lays out the three repeating terrain tiles (terrain/*.svg).

Every feature that crosses an edge is drawn again one tile over on the far side, so the tiles
repeat seamlessly across and up. Run from anywhere; it rewrites the three files."""
import os, random
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "terrain")
K = "#2B2B2B"

def wrapped(w, h, draw):
    """Draw a feature at its own place and at every copy one tile over in x and y."""
    return "".join(draw(dx, dy) for dx in (-w, 0, w) for dy in (-h, 0, h))

def write(name, w, h, comment, body):
    with open(os.path.join(OUT, name), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">\n'
                f'  <!-- {comment} -->\n{body}</svg>\n')

def jagged():
    w, h = 200, 170
    rnd = random.Random(7)
    body = f'  <rect width="{w}" height="{h}" fill="#5A1917"/>\n'
    rows = [(85, 0), (170, 25)]
    for base, shift in rows:
        # a dark crevice under each row of spikes
        body += f'  <rect x="0" y="{base-10}" width="{w}" height="10" fill="#3E100F"/>\n'
        widths = [44, 56, 46, 54]  # sums to the tile width, so the row wraps exactly
        rnd.shuffle(widths)
        x = shift
        for sw in widths:
            sh = rnd.uniform(62, 78)
            tip = x + sw / 2 + rnd.uniform(-6, 6)
            for dx in (-w, 0):
                bx, tx, by, ty = x + dx, tip + dx, base, base - sh
                body += (f'  <path d="M{bx:.0f} {by}L{tx:.0f} {ty:.0f}L{bx+sw:.0f} {by}Z" fill="#8E2622"/>\n'
                         f'  <path d="M{tx:.0f} {ty:.0f}L{bx+sw:.0f} {by}H{tx+sw*0.1:.0f}Z" fill="#000" fill-opacity=".3"/>\n'
                         f'  <path d="M{tx:.0f} {ty+8:.0f}L{bx+sw*0.22:.0f} {by-8}" stroke="#C9503C" stroke-width="4" stroke-linecap="round"/>\n'
                         f'  <path d="M{bx:.0f} {by}L{tx:.0f} {ty:.0f}L{bx+sw:.0f} {by}" fill="none" stroke="{K}" stroke-width="3.5" stroke-linejoin="round"/>\n')
            x += sw
    write("terrain_jagged.svg", w, h, "Jagged rock: rows of sharp dark-red spikes. Repeats across and up; "
          "one tile is 2 x 1.7 world units.", body)

def slippery():
    w, h = 200, 200
    body = (f'  <rect width="{w}" height="{h}" fill="#6F8699"/>\n')
    streaks = [(20, 6, 0.25), (70, 14, 0.18), (120, 8, 0.3), (165, 18, 0.14)]
    for x0, sw, op in streaks:
        def s(dx, dy, x0=x0, sw=sw, op=op):
            x1, y1, x2, y2 = x0 + dx, dy, x0 + dx + w, dy + h
            return (f'  <path d="M{x1} {y1}L{x2} {y2}" stroke="#B9CCDC" stroke-opacity="{op+0.25:.2f}" stroke-width="{sw}"/>\n'
                    f'  <path d="M{x1} {y1}L{x2} {y2}" stroke="#FFFFFF" stroke-opacity="{op+0.35:.2f}" stroke-width="{max(2, sw//4)}"/>\n')
        body += "".join(s(dx, dy) for dx in (-w, 0) for dy in (0,))
    drips = [(40, 40), (150, 120), (95, 170)]
    for x, y in drips:
        def d(dx, dy, x=x, y=y):
            X, Y = x + dx, y + dy
            return (f'  <path d="M{X} {Y-22}Q{X+7} {Y} {X} {Y+8}Q{X-7} {Y} {X} {Y-22}Z" fill="#9FB6C9" stroke="{K}" stroke-opacity=".55" stroke-width="2.5"/>\n'
                    f'  <path d="M{X-2} {Y-4}Q{X-2} {Y+2} {X} {Y+4}" fill="none" stroke="#FFF" stroke-width="2.5" stroke-linecap="round"/>\n')
        body += wrapped(w, h, d)
    body += (f'  <path d="M0 100Q50 92 100 100T200 100" fill="none" stroke="#000" stroke-opacity=".12" stroke-width="8"/>\n')
    write("terrain_slippery.svg", w, h, "Slippery rock: glossy wet blue-grey with light streaks and drips. "
          "Repeats across and up; one tile is 2 x 2 world units.", body)

def unclimbable():
    w, h = 200, 200
    body = ('  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#B3B7BC"/><stop offset="1" stop-color="#8E9398"/></linearGradient></defs>\n'
            f'  <rect width="{w}" height="100" fill="url(#g)"/>\n'
            f'  <rect y="100" width="{w}" height="100" fill="url(#g)"/>\n'
            '  <path d="M30 22Q80 14 150 20" fill="none" stroke="#FFF" stroke-opacity=".3" stroke-width="6" stroke-linecap="round"/>\n'
            '  <path d="M120 124Q150 118 180 122" fill="none" stroke="#FFF" stroke-opacity=".25" stroke-width="4" stroke-linecap="round"/>\n'
            '  <path d="M20 86Q50 92 80 88" fill="none" stroke="#000" stroke-opacity=".1" stroke-width="5" stroke-linecap="round"/>\n')
    # long slabs laid like bricks: seams on the tile edges are split between neighbours
    for y in (0, 100, h):
        body += f'  <path d="M0 {y}H{w}" stroke="{K}" stroke-opacity=".4" stroke-width="4"/>\n'
        body += f'  <path d="M0 {y+4}H{w}" stroke="#FFF" stroke-opacity=".3" stroke-width="2.5"/>\n'
    for x in (0, w):
        body += f'  <path d="M{x} 0V100" stroke="{K}" stroke-opacity=".4" stroke-width="4"/>\n'
    body += f'  <path d="M100 100V200" stroke="{K}" stroke-opacity=".4" stroke-width="4"/>\n'
    write("terrain_unclimbable.svg", w, h, "Unclimbable rock: a smooth, polished grey slab with no holds at all. "
          "Repeats across and up; one tile is 2 x 2 world units.", body)

if __name__ == "__main__":
    jagged(); slippery(); unclimbable()
