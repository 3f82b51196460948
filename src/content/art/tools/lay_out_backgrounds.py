#!/usr/bin/env python3
"""Lays out the background pieces (backgrounds/*.svg): the rock face behind the climber.

Each piece is 9 x 10 world units (900 x 1000), the height of one piece of the game's background.
The face is built from rows of rock blocks.
The row that straddles the join between two pieces is shared by every piece of an environment
and is symmetric left to right, so any two pieces of one environment meet seamlessly, and so do
pieces turned half a turn (which is how a dirt-to-ice piece serves as ice-to-dirt). A transition
piece carries the lower environment's join at its bottom and the upper one's at its top.
Every piece also repeats across: its rows and features wrap around from the right edge to the
left one (the face is drawn once and again a piece's width to either side), so a landscape
screen sees one unbroken face however many copies stand side by side.
Run from anywhere; it rewrites every background file."""
import os, random, math
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "backgrounds")
W, H, SEAM = 900, 1000, 70   # SEAM: how far the shared join row reaches into each piece

PAL = {
    "dirt": dict(fills=["#B07A4F", "#A46F46", "#BC875A", "#9C6841"], line="#7A5234", crevice="#6A452B",
                 hl="#D9A878", shade="#000", shade_op=.14, hold="#C89266", hold_shade="#7A5234"),
    "ice":  dict(fills=["#BFEFFF", "#ADE6FA", "#CFF4FF", "#B5EAFC"], line="#7FC8E8", crevice="#6AB6DA",
                 hl="#FFFFFF", shade="#3F8FBF", shade_op=.16, hold="#E6FAFF", hold_shade="#7FC8E8"),
    "snow": dict(fills=["#F4F8FF", "#EAF1FC", "#F8FBFF", "#E3ECF9"], line="#A9BCD8", crevice="#8FA3C4",
                 hl="#FFFFFF", shade="#5F7FB8", shade_op=.24, hold="#FFFFFF", hold_shade="#B8C8E0"),
}

def curve(rnd, y, amp, n=36):
    """A gently wavy line across the piece: list of (x, y), a sum of two slow waves. Whole
    numbers of waves across, so the line leaves the right edge where it enters the left."""
    waves = [(rnd.uniform(.5, 1) * amp, rnd.randint(1, 2), rnd.uniform(0, 6.3)),
             (rnd.uniform(.2, .45) * amp, rnd.randint(3, 5), rnd.uniform(0, 6.3))]
    return [(W * i / n, y + sum(a * math.sin(2 * math.pi * f * i / n + p) for a, f, p in waves)) for i in range(n + 1)]

def at(c, x):
    """The curve's height at x; the curves repeat across, so x wraps around the piece."""
    x = x % W
    for (x0, y0), (x1, y1) in zip(c, c[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return c[-1][1]

def seg(c, xa, xb):
    knots = sorted({x + m * W for x, _ in c for m in (-1, 0, 1) if xa < x + m * W < xb})
    return [(xa, at(c, xa))] + [(x, at(c, x)) for x in knots] + [(xb, at(c, xb))]

def fmt(pts):
    return " ".join(f"{x:.0f},{y:.0f}" for x, y in pts)

def row(top, bot, joints, pal, rnd, dy=0, env_of=None, mirrored=False):
    """SVG for one row of blocks between two curves, split at joint x positions."""
    out = []
    for (xa, xa2), (xb, xb2) in zip(joints, joints[1:]):
        p = pal if env_of is None else PAL[env_of((xa + xb) / 2)]
        t = seg(top, xa, xb)
        b = seg(bot, xa2, xb2)[::-1]
        poly = [(x, y + dy) for x, y in t + b]
        # in a mirrored row a block and its mirror image share their colour
        fill = (p["fills"][int(abs((xa + xb) / 2 - W / 2)) % len(p["fills"])] if mirrored
                else rnd.choice(p["fills"]))
        out.append(f'<polygon points="{fmt(poly)}" fill="{fill}"/>')
        # one soft shadow along the foot of the block, one highlight under its brow
        sh = [(x, y + dy) for x, y in seg(bot, xa2, xb2)] + [(x, y + dy - 22) for x, y in seg(bot, xa2 + 6, xb2 - 6)[::-1]]
        out.append(f'<polygon points="{fmt(sh)}" fill="{p["shade"]}" fill-opacity="{p["shade_op"]}"/>')
        hl = [(x, y + dy + 9) for x, y in seg(top, xa + 14, xb - 14)]
        out.append(f'<polyline points="{fmt(hl)}" fill="none" stroke="{p["hl"]}" stroke-opacity=".55" stroke-width="6" stroke-linecap="round"/>')
        out.append(f'<polygon points="{fmt(poly)}" fill="none" stroke="{p["line"]}" stroke-width="6" stroke-linejoin="round"/>')
    return out

def joints_for(rnd, lo=140, hi=300, sym=False):
    if sym:  # mirror-symmetric joints for the shared join row
        xs, x = [], 450 - rnd.uniform(60, 120)
        while x > 0:
            xs.append(x); x -= rnd.uniform(lo, hi)
        xs = sorted(xs + [W - v for v in xs])
        return [(-40, -40)] + [(x, x) for x in xs] + [(W + 40, W + 40)]
    # Joints around the piece: the last block runs over the right edge to the first joint, one
    # width on; drawn again a width to the left, it closes the row at the left edge.
    first = rnd.uniform(0, hi)
    xs, x = [first], first + rnd.uniform(lo, hi)
    while x < first + W - lo:
        xs.append(x); x += rnd.uniform(lo, hi)
    j = [(x, x + rnd.uniform(-45, 45)) for x in xs]
    return j + [(j[0][0] + W, j[0][1] + W)]

def seam_rows(env):
    """The shared join row of an environment: block outlines from y=-SEAM to +SEAM."""
    rnd = random.Random("seam-" + env)
    half = [(W * i / 10, SEAM + rnd.uniform(-14, 14)) for i in range(6)]
    inner = half + [(W - x, y) for x, y in reversed(half[:-1])]   # symmetric wobble
    outer = [(x, -y) for x, y in inner]
    j = joints_for(rnd, 170, 260, sym=True)
    # the same blocks, drawn once at the top of a piece and once at its bottom
    top = row(outer, inner, j, PAL[env], rnd, mirrored=True)
    bottom = row(outer, inner, j, PAL[env], rnd, dy=H, mirrored=True)
    return top, bottom, inner

def wrapped(gid, elements):
    """Elements drawn where they are and again a piece's width to either side, so whatever runs
    over one edge comes back in at the other."""
    return ([f'<g id="{gid}">'] + ["  " + e for e in elements] + ['</g>',
            f'<use xlink:href="#{gid}" x="{-W}"/>', f'<use xlink:href="#{gid}" x="{W}"/>'])

def hold(rnd, x, y, p):
    w = rnd.uniform(22, 40); h = w * rnd.uniform(.45, .6)
    return (f'<path d="M{x-w/2:.0f} {y:.0f}Q{x-w/2:.0f} {y-h:.0f} {x:.0f} {y-h:.0f}Q{x+w/2:.0f} {y-h:.0f} {x+w/2:.0f} {y:.0f}Z" '
            f'fill="{p["hold"]}" stroke="{p["line"]}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M{x-w/2+4:.0f} {y+3:.0f}Q{x:.0f} {y+h*0.7:.0f} {x+w/2-4:.0f} {y+3:.0f}Z" fill="{p["hold_shade"]}" fill-opacity=".6"/>')

def tuft(rnd, x, y):
    s = rnd.uniform(.8, 1.3)
    blades = " ".join(f"M{x+dx*s:.0f} {y:.0f}q{dx*s*0.4:.0f} {-12*s:.0f} {dx*s*1.2:.0f} {-h*s:.0f}"
                      for dx, h in ((-8, 20), (-2, 28), (5, 24), (10, 16)))
    return (f'<path d="{blades}" fill="none" stroke="#3E6B2A" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="{blades}" fill="none" stroke="#7DB14F" stroke-width="3.5" stroke-linecap="round"/>')

def crack(rnd, x, y, p, length=120):
    pts = [(x, y)]
    for _ in range(4):
        x += rnd.uniform(-22, 22); y += length / 4
        pts.append((x, y))
    return (f'<polyline points="{fmt(pts)}" fill="none" stroke="{p["crevice"]}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<polyline points="{fmt([(a + 4, b) for a, b in pts])}" fill="none" stroke="{p["hl"]}" stroke-opacity=".6" stroke-width="2.5" stroke-linecap="round"/>')

def icicles(rnd, c, x0, x1, p):
    out = []
    x = x0 + rnd.uniform(10, 40)
    while x < x1 - 10:
        y = at(c, x); L = min(rnd.uniform(26, 64), H - 12 - y); w = rnd.uniform(10, 18)
        out.append(f'<path d="M{x-w/2:.0f} {y-4:.0f}L{x:.0f} {y+L:.0f}L{x+w/2:.0f} {y-4:.0f}Z" fill="#E6FAFF" stroke="#7FC8E8" stroke-width="3.5" stroke-linejoin="round"/>'
                   f'<path d="M{x-1:.0f} {y+2:.0f}L{x:.0f} {y+L*0.6:.0f}" stroke="#FFF" stroke-width="2.5" stroke-linecap="round"/>')
        x += rnd.uniform(24, 70)
    return out

def drift(rnd, c, x0, x1):
    """A soft pillow of snow lying along a rock edge, blue in its shade."""
    n = 6
    xs = [x0 + (x1 - x0) * i / n for i in range(n + 1)]
    top = [(x, at(c, x) - (0 if i in (0, n) else rnd.uniform(14, 28))) for i, x in enumerate(xs)]
    d = f"M{top[0][0]:.0f} {top[0][1]:.0f}"
    for (ax, ay), (bx, by) in zip(top, top[1:]):
        d += f"Q{ax + (bx - ax) / 2:.0f} {min(ay, by) - 8:.0f} {bx:.0f} {by:.0f}"
    lip = [(x, at(c, x) + (0 if i in (0, n) else rnd.uniform(8, 16))) for i, x in enumerate(xs)][::-1]
    for (ax, ay), (bx, by) in zip(lip, lip[1:]):
        d += f"Q{ax + (bx - ax) / 2:.0f} {max(ay, by) + 6:.0f} {bx:.0f} {by:.0f}"
    d += "Z"
    return [f'<path d="{d}" fill="#F8FBFF" stroke="#A9BCD8" stroke-width="4" stroke-linejoin="round"/>',
            f'<polyline points="{fmt([(x, y - 4) for x, y in lip[1:-1]])}" fill="none" stroke="#B8C8E0" stroke-width="6" stroke-linecap="round"/>']

def boulder(rnd, x, y, p):
    r = rnd.uniform(60, 110)
    pts = [(x + r * math.cos(a) * rnd.uniform(.8, 1.15), y + r * .75 * math.sin(a) * rnd.uniform(.8, 1.1))
           for a in [i * math.pi / 4 for i in range(8)]]
    d = "M" + " ".join(f"{(pts[i][0]+pts[i-1][0])/2:.0f},{(pts[i][1]+pts[i-1][1])/2:.0f} Q{pts[i][0]:.0f},{pts[i][1]:.0f}" for i in range(8))
    d = d.replace(" Q", "Q", 1)
    # a closed smooth blob through the midpoints, with each corner as a control point
    mids = [((pts[i][0] + pts[(i + 1) % 8][0]) / 2, (pts[i][1] + pts[(i + 1) % 8][1]) / 2) for i in range(8)]
    d = f"M{mids[-1][0]:.0f} {mids[-1][1]:.0f}" + "".join(f"Q{pts[i][0]:.0f} {pts[i][1]:.0f} {mids[i][0]:.0f} {mids[i][1]:.0f}" for i in range(8)) + "Z"
    if p is PAL["snow"]:
        # on the snow face the boulders are bare rock poking through, capped with snow
        cap = f"snowcap{int(x)}x{int(y)}"
        return [f'<clipPath id="{cap}"><path d="{d}"/></clipPath>',
                f'<path d="{d}" fill="#8E9AB3"/>',
                f'<ellipse cx="{x+r*.3:.0f}" cy="{y+r*.35:.0f}" rx="{r*.8:.0f}" ry="{r*.45:.0f}" fill="#2B3A5C" fill-opacity=".25" clip-path="url(#{cap})"/>',
                f'<path d="M{x-r*1.2:.0f} {y-r*.25:.0f}Q{x-r*.6:.0f} {y-r*.05:.0f} {x-r*.2:.0f} {y-r*.22:.0f}Q{x+r*.3:.0f} {y:.0f} {x+r*.7:.0f} {y-r*.2:.0f}Q{x+r:.0f} {y-r*.1:.0f} {x+r*1.2:.0f} {y-r*.3:.0f}V{y-r*1.2:.0f}H{x-r*1.2:.0f}Z" fill="#F8FBFF" clip-path="url(#{cap})"/>',
                f'<path d="M{x-r*1.2:.0f} {y-r*.25:.0f}Q{x-r*.6:.0f} {y-r*.05:.0f} {x-r*.2:.0f} {y-r*.22:.0f}Q{x+r*.3:.0f} {y:.0f} {x+r*.7:.0f} {y-r*.2:.0f}Q{x+r:.0f} {y-r*.1:.0f} {x+r*1.2:.0f} {y-r*.3:.0f}" fill="none" stroke="#B8C8E0" stroke-width="5" clip-path="url(#{cap})"/>',
                f'<path d="{d}" fill="none" stroke="#5F6B85" stroke-width="6" stroke-linejoin="round"/>']
    fill = p["fills"][2]
    return [f'<path d="{d}" fill="{fill}"/>',
            f'<ellipse cx="{x+r*.25:.0f}" cy="{y+r*.3:.0f}" rx="{r*.75:.0f}" ry="{r*.4:.0f}" fill="{p["shade"]}" fill-opacity="{p["shade_op"]+.04:.2f}"/>',
            f'<ellipse cx="{x-r*.35:.0f}" cy="{y-r*.35:.0f}" rx="{r*.35:.0f}" ry="{r*.16:.0f}" fill="{p["hl"]}" fill-opacity=".6" transform="rotate(-20 {x-r*.35:.0f} {y-r*.35:.0f})"/>',
            f'<path d="{d}" fill="none" stroke="{p["line"]}" stroke-width="6" stroke-linejoin="round"/>']

def piece(name, lower, upper, seed, comment):
    rnd = random.Random(seed)
    top_seam, _, top_inner = seam_rows(upper)
    _, bot_seam, bot_inner = seam_rows(lower)
    bot_inner = [(x, H - y) for x, y in bot_inner]
    # wobbly transition line for two-environment pieces
    mid = curve(rnd, H / 2, 120, 6)
    def env_at(x, y):
        if lower == upper: return lower
        return upper if y < at(mid, 450) else lower
    # interior rows between the two join rows
    cuts, y = [], SEAM + rnd.uniform(170, 280)
    while y < H - SEAM - 150:
        cuts.append(curve(rnd, y, 40)); y += rnd.uniform(170, 340)
    bounds = [top_inner] + cuts + [bot_inner]
    body, extras, bands = [], [], []
    base_pal = PAL[env_at(450, H / 2)]
    for a, b in zip(bounds, bounds[1:]):
        ym = (at(a, 450) + at(b, 450)) / 2
        body += row(a, b, joints_for(rnd), PAL[env_at(450, ym)], rnd)
        bands.append((a, b, ym))
    # where the upper environment's rows end, it spills over the row below
    edge = None
    for (a, b, ym), (_, _, ym2) in zip(bands, bands[1:]):
        if lower != upper and env_at(450, ym) == upper and env_at(450, ym2) == lower:
            edge = b
    # features on the face: holds, cracks, tufts, icicles, drifts
    for a, b, ym in bands:
        for _ in range(rnd.randint(3, 5)):
            x = rnd.uniform(50, W - 50); yy = rnd.uniform(at(a, x) + 30, at(b, x) - 20)
            extras.append(hold(rnd, x, yy, PAL[env_at(x, yy)]))
        x = rnd.uniform(80, W - 80)
        e = env_at(x, ym)
        if rnd.random() < .8:
            extras.append(crack(rnd, x, at(a, x) + 12, PAL[e], min(160, at(b, x) - at(a, x) - 30)))
        for _ in range(rnd.randint(1, 3)):
            x = rnd.uniform(40, W - 40); e = env_at(x, at(b, x) - 5)
            if e == "dirt": extras.append(tuft(rnd, x, at(b, x) + 2))
        if "ice" in (lower, upper) or lower == "ice":
            x0 = rnd.uniform(0, W - 300)
            if env_at(x0 + 150, at(b, x0 + 150) - 10) == "ice": extras += icicles(rnd, b, x0, x0 + rnd.uniform(120, 300), PAL["ice"])
        for _ in range(2):
            x0 = rnd.uniform(-50, W - 250)
            if env_at(x0 + 150, at(a, x0 + 150) + 10) == "snow": extras += drift(rnd, a, x0, x0 + rnd.uniform(200, 420))
    # a few big boulders break up the rows
    for _ in range(rnd.randint(2, 4)):
        x, yy = rnd.uniform(90, W - 90), rnd.uniform(SEAM + 150, H - SEAM - 150)
        extras += boulder(rnd, x, yy, PAL[env_at(x, yy)])
    # glassy shine across the ice
    for _ in range(3):
        x, yy = rnd.uniform(0, W), rnd.uniform(SEAM + 200, H - SEAM - 200)
        if env_at(x, yy) == "ice":
            extras.append(f'<path d="M{x-90:.0f} {yy+150:.0f}L{x+60:.0f} {yy-150:.0f}h34L{x-56:.0f} {yy+150:.0f}Z" fill="#FFF" fill-opacity=".28"/>')
    # glints of frost on ice and snow
    for _ in range(8):
        x, yy = rnd.uniform(40, W - 40), rnd.uniform(SEAM + 40, H - SEAM - 40)
        if env_at(x, yy) != "dirt":
            s = rnd.uniform(6, 11)
            extras.append(f'<path d="M{x:.0f} {yy-s:.0f}Q{x+1:.0f} {yy-1:.0f} {x+s:.0f} {yy:.0f}Q{x+1:.0f} {yy+1:.0f} {x:.0f} {yy+s:.0f}Q{x-1:.0f} {yy+1:.0f} {x-s:.0f} {yy:.0f}Q{x-1:.0f} {yy-1:.0f} {x:.0f} {yy-s:.0f}Z" fill="#FFF"/>')
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 {W} {H}" width="{W}" height="{H}">',
             f'  <!-- {comment} -->',
             f'  <rect width="{W}" height="{H}" fill="{PAL[lower]["crevice"]}"/>']
    if lower != upper:
        lines.append(f'  <rect width="{W}" height="{H / 2:.0f}" fill="{PAL[upper]["crevice"]}"/>')
    spill = []
    # the crust's lower lip wobbles a whole number of times across, so it wraps too
    lip = lambda x: 8 * math.sin(2 * math.pi * 24 * x / W)
    if edge is not None and upper == "ice":
        crust_top = [(x, y - 10) for x, y in edge]
        crust_lip = [(x, y + 16 + lip(x)) for x, y in edge]
        # filled and outlined apart, so no outline closes the crust at the piece's edges
        spill += [f'<polygon points="{fmt(crust_top + crust_lip[::-1])}" fill="#E6FAFF" fill-opacity=".85"/>',
                  f'<polyline points="{fmt(crust_top)}" fill="none" stroke="#7FC8E8" stroke-width="4" stroke-linejoin="round"/>',
                  f'<polyline points="{fmt(crust_lip)}" fill="none" stroke="#7FC8E8" stroke-width="4" stroke-linejoin="round"/>']
        spill += icicles(rnd, [(x, y + 14 + lip(x)) for x, y in edge], 0, W, PAL["ice"])
    if edge is not None and upper == "snow":
        spill += icicles(rnd, [(x, y + 10) for x, y in edge], 0, W, PAL["ice"])
        x0 = 0
        while x0 < W - 60:
            # the last drift reaches as far over the right edge as neighbours overlap
            x1 = min(x0 + rnd.uniform(180, 300), W + 30)
            spill += drift(rnd, edge, x0, x1)
            x0 = x1 - 30
    blend = []
    if lower != upper:
        # the upper environment's colour creeps down over the lower one around the change
        c = PAL[upper]["fills"][0]
        ey = at(edge, 450) if edge else 800
        blend = [f'<defs><linearGradient id="blend" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{c}" stop-opacity=".45"/>'
                 f'<stop offset="1" stop-color="{c}" stop-opacity="0"/></linearGradient></defs>',
                 f'<rect y="{ey:.0f}" width="{W}" height="260" fill="url(#blend)"/>']
    # the join rows repeat across already (symmetric, and their blocks run past both edges)
    # each layer is drawn in all its places before the next, so a neighbour's copy of one layer
    # never covers what a later layer drew near the edge
    layers = (wrapped("face", body) + (wrapped("blend", blend) if blend else []) + top_seam + bot_seam
              + wrapped("features", extras) + (wrapped("spill", spill) if spill else []))
    lines += ["  " + s for s in layers]
    lines.append("</svg>")
    with open(os.path.join(OUT, name), "w") as f:
        f.write("\n".join(lines) + "\n")

def sky(name, seed, comment):
    rnd = random.Random(seed)
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 {W} {H}" width="{W}" height="{H}">',
           f'  <!-- {comment} -->',
           '  <defs><linearGradient id="s" x1="0" y1="0" x2="1" y2="0">'
           '<stop offset="0" stop-color="#86C2F5"/><stop offset=".5" stop-color="#9FD8FF"/><stop offset="1" stop-color="#86C2F5"/>'
           '</linearGradient></defs>',
           f'  <rect width="{W}" height="{H}" fill="url(#s)"/>']
    # the sides are only a little deeper than the middle, so pieces side by side do not stripe
    clouds = []
    # clear of the top and bottom edges, so sky pieces stack endlessly
    ys = [170, 420, 660, 870] if seed % 2 else [130, 380, 620, 860]
    for y in ys:
        x = rnd.uniform(120, W - 120); s = rnd.uniform(.8, 1.3)
        puffs = [(-90, 10, 45), (-40, -20, 60), (30, -30, 55), (85, 5, 42), (0, 15, 50)]
        cl = "".join(f'<circle cx="{x+dx*s:.0f}" cy="{y+dy*s:.0f}" r="{r*s:.0f}"/>' for dx, dy, r in puffs)
        clouds.append(f'<g fill="#FFFFFF" stroke="#7FB5E8" stroke-width="8">{cl}</g>')
        clouds.append(f'<g fill="#FFFFFF">{cl}</g>')
        clouds.append(f'<path d="M{x-120*s:.0f} {y+30*s:.0f}Q{x:.0f} {y+70*s:.0f} {x+115*s:.0f} {y+30*s:.0f}Q{x:.0f} {y+45*s:.0f} {x-120*s:.0f} {y+30*s:.0f}Z" fill="#B8D8F5"/>')
        clouds.append(f'<ellipse cx="{x-30*s:.0f}" cy="{y-50*s:.0f}" rx="{26*s:.0f}" ry="{10*s:.0f}" fill="#FFF" opacity=".9"/>')
    for _ in range(3):
        x, y, s = rnd.uniform(60, W - 60), rnd.uniform(100, H - 100), rnd.uniform(.5, .8)
        clouds.append(f'<path d="M{x-60*s:.0f} {y:.0f}Q{x:.0f} {y-40*s:.0f} {x+60*s:.0f} {y:.0f}Z" fill="#FFF" opacity=".45"/>')
    out += ["  " + c for c in wrapped("clouds", clouds)]
    out.append("</svg>")
    with open(os.path.join(OUT, name), "w") as f:
        f.write("\n".join(out) + "\n")

if __name__ == "__main__":
    for i in (1, 2, 3):
        piece(f"background_dirt_{i}.svg", "dirt", "dirt", f"dirt{i}", f"Dirt face {i}: ochre and umber rock with small holds and grass tufts.")
        piece(f"background_ice_{i}.svg", "ice", "ice", f"ice{i}", f"Ice face {i}: pale cyan rock under clear ice, cracks and icicles.")
        piece(f"background_snow_{i}.svg", "snow", "snow", f"snow{i}", f"Snow face {i}: snow-packed rock, white with blue shadows.")
    for i in (1, 2):
        piece(f"background_dirt_to_ice_{i}.svg", "dirt", "ice", f"d2i{i}", f"Dirt to ice {i}: dirt rock below, freezing over towards the top. Turned half a turn it serves as ice to dirt.")
        piece(f"background_ice_to_snow_{i}.svg", "ice", "snow", f"i2s{i}", f"Ice to snow {i}: ice below, snow drifting over it towards the top. Turned half a turn it serves as snow to ice.")
        sky(f"background_sky_{i}.svg", i, f"Open sky {i}: light blue, a little deeper at the sides, a few clouds.")
