#!/usr/bin/env python3
"""Plays match_report on the match world and England's league divisions and prints each
figure against the band a real division keeps: a figure out of its band is starred.

The stronger side's wins at the widest gap and the tick engine's and quick result's goals
(within a tenth of each other) are held on the match world only: a lower division's sides
are closer in strength. Their figures elsewhere are shown in parentheses.

  bands.py [--build DIR] [--seeds N] [--from F] [--only match,EPD,...] [-j N]
Exits 0 when every held band is kept."""
import argparse
import concurrent.futures
import os
import subprocess
import sys

WORLDS = [('match', 'match', None), ('EPD', 'england', 'English Premier Division'),
          ('EFD', 'england', 'English First Division'), ('ESD', 'england', 'English Second Division'),
          ('ETD', 'england', 'English Third Division')]

# name, the figure from a report's values and a prefix ('' or 'quick_'), low, high
BANDS = [
    ('goals', lambda v, p: v[p + 'goals_per_match'], 2.4, 3.0),
    ('home-away', lambda v, p: v[p + 'home_goals'] - v[p + 'away_goals'], 0.2, 0.5),
    ('home_w', lambda v, p: v[p + 'home_wins'], 0.42, 0.50),
    ('draws', lambda v, p: v[p + 'draws'], 0.22, 0.30),
    ('away_w', lambda v, p: v[p + 'away_wins'], 0.24, 0.32),
    ('0-0', lambda v, p: v[p + 'nil_nil'], 0.05, 0.10),
    ('shots', lambda v, p: v[p + 'shots'], 20, 30),
    ('on_tgt', lambda v, p: v[p + 'on_target'] / max(v[p + 'shots'], 1e-9), 0.30, 0.45),
    ('fouls', lambda v, p: v[p + 'fouls'], 18, 28),
    ('yellow', lambda v, p: v[p + 'yellow_cards'], 2.5, 4.0),
    ('red', lambda v, p: v[p + 'red_cards'], 0.05, 0.25),
    ('injuries', lambda v, p: v[p + 'injuries'], 0.2, 1.0),
    ('stronger', lambda v, p: v[p + 'stronger_wins_3'], 0.60, 1.0),
]
MATCH_WORLD_ONLY = {'stronger'}


def report(build, world, division, seeds, first):
    cmd = [os.path.join(build, 'tools/match_report/match_report'), '--seeds', str(seeds), '--from', str(first)]
    if world != 'match':
        cmd += ['--world', world, '--division', division]
    out = subprocess.run(cmd, capture_output=True, text=True, cwd=build, check=True).stdout
    values = {}
    for line in out.splitlines():
        key, _, value = line.partition(' ')
        try:
            values[key] = float(value)
        except ValueError:
            values[key] = value
    return values


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument('--build', default=os.path.join(here, '..', '..', 'build'))
    ap.add_argument('--seeds', type=int, default=2000)
    ap.add_argument('--from', dest='first', type=int, default=1)
    ap.add_argument('--only', default='')
    ap.add_argument('-j', type=int, default=3)
    a = ap.parse_args()
    only = set(a.only.split(',')) if a.only else None
    runs = [w for w in WORLDS if not only or w[0] in only]
    with concurrent.futures.ThreadPoolExecutor(a.j) as pool:
        results = list(pool.map(lambda w: report(a.build, w[1], w[2], a.seeds, a.first), runs))
    kept = True
    print('%-6s %-6s' % ('world', 'way') + ''.join('%10s' % b[0] for b in BANDS))
    for (name, _, _), v in zip(runs, results):
        held_here = name == 'match'
        for prefix, way in (('', 'tick'), ('quick_', 'quick')):
            row = '%-6s %-6s' % (name, way)
            for band, figure, low, high in BANDS:
                x = figure(v, prefix)
                held = held_here or band not in MATCH_WORLD_ONLY
                inside = low <= x <= high
                kept = kept and (inside or not held)
                row += ('%9.3f%s' % (x, ' ' if inside else '*')) if held else '%10s' % ('(%.3f)' % x)
            print(row)
        tick, quick = v['goals_per_match'], v['quick_goals_per_match']
        gap = abs(tick - quick) / max(tick, quick, 1e-9)
        if held_here:
            kept = kept and gap <= 0.10
        print('%-6s goals tick/quick differ %.3f%s   digest %s' % (
            name, gap, '*' if held_here and gap > 0.10 else '', v.get('digest')))
    print('every band kept' if kept else 'a band is out')
    return 0 if kept else 1


if __name__ == '__main__':
    sys.exit(main())
