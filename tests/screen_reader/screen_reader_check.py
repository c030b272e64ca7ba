#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Plays the game by keyboard while following it from outside the process
through the accessibility bus, as a screen reader does: what it hears at
start-up, the bars' values as the keys move them, the readouts after a few
days beside what plant-trace prints for the same settings, the focus after
a menu command, the warnings and the wreck notice as they appear.

Usage: screen_reader_check.py GAME PLANT_TRACE
Runs inside an X server with a session bus and the accessibility bus up."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

CAPTION = 'Kelvara: run a small power plant!'
READOUTS = ['Day', 'Reactor temperature', 'Heat exchanger loop 1 temperature',
            'Heat exchanger loop 2 temperature', 'Turbine temperature', 'Cooling tower temperature',
            'Power now', 'Average power', 'Loop 1 reserve', 'Loop 2 reserve']
WARNINGS = ['Reactor warning', 'Heat exchanger warning', 'Power warning', 'Cooling tower warning']

heard = []  # (event type, role, name, detail1, description, data), in order


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)
    print('ok:', what)


def record(event):
    try:
        source = event.source
        heard.append((event.type, source.getRoleName(), source.name, event.detail1,
                      source.description, str(event.any_data)))
    except Exception:  # a source that is gone by now
        pass


def pump(seconds):
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(what, predicate, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        pump(0.02)
        if predicate():
            return
    raise Failure('timed out after %g s waiting for %s; the last events heard: %s' % (seconds, what, heard[-5:]))


def index_of(kind, name, start=0, detail1=None):
    """The first event of a kind from the object named, at or after start."""
    for i in range(start, len(heard)):
        type_, _, source, detail, _, _ = heard[i]
        if type_.startswith(kind) and source == name and (detail1 is None or detail == detail1):
            return i
    return -1


def find_game():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == 'kelvara':
            for window in app:
                if window.name == CAPTION:
                    return window
    return None


def controls(window):
    """The board's controls by role and accessible name."""
    found = {}

    def walk(node):
        found.setdefault((node.getRoleName(), node.name), node)
        for child in node:
            walk(child)

    walk(window)
    return found


def text_of(node):
    text = node.queryText()
    return text.getText(0, -1)


def value_of(node):
    return int(node.queryValue().currentValue)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def keys(*names):
    subprocess.run(['xdotool', 'key', '--delay', '60'] + list(names), check=True)


def main(game, plant_trace):
    pyatspi.Registry.registerEventListener(record, 'object:state-changed:showing', 'focus:',
                                           'object:text-changed:insert', 'object:property-change:accessible-value')
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', QT_QPA_PLATFORM='xcb')
    process = subprocess.Popen([game], env=env)
    try:
        play(process, plant_trace)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def play(process, plant_trace):
    window = None

    def game_up():
        nonlocal window
        window = find_game()
        return window is not None

    wait_for('the game on the accessibility bus', game_up)
    wid = subprocess.run(['xdotool', 'search', '--sync', '--name', '^%s$' % CAPTION],
                         check=True, capture_output=True, text=True).stdout.split()[0]
    subprocess.run(['xdotool', 'windowfocus', '--sync', wid], check=True)

    # Start-up: the focus lands on pump 1, then the About text is announced
    # with what starts the days.
    wait_for('the About notice after the first focus',
             lambda: index_of('object:state-changed:showing', 'About',
                              max(0, index_of('focus:', 'Pump 1 control')), 1) >= 0)
    about = heard[index_of('object:state-changed:showing', 'About', index_of('focus:', 'Pump 1 control'), 1)]
    check(about[1] == 'notification' and about[4].startswith('OK or Enter starts the days'),
          'start-up announces the About text as a notification: ' + about[4].split('\n')[0])
    board = controls(window)
    check('Press OK to start the days.' in text_of(board[('notification', 'About')]),
          'the About text reads as text')
    for bar in ['Pump 1 control', 'Control rods', 'Pump 2 control']:
        check(value_of(board[('scroll bar', bar)]) == 0, bar + ' reads its setting 0 at start-up')

    # Pump 1 to 20, the rods to 80, pump 2 to 30, by keyboard, then Enter.
    keys(*['Prior'] * 4)
    wait_for('pump 1 at 20', lambda: value_of(board[('scroll bar', 'Pump 1 control')]) == 20)
    check(index_of('object:property-change:accessible-value', 'Pump 1 control') >= 0,
          'pump 1 reports each change of its value')
    check(text_of(board[('label', 'Pump 1 speed')]) == '20', 'pump 1 speed reads 20')
    keys('Tab', *['Prior'] * 16, 'Tab', *['Prior'] * 6)
    wait_for('pump 2 at 30', lambda: value_of(board[('scroll bar', 'Pump 2 control')]) == 30)
    check(value_of(board[('scroll bar', 'Control rods')]) == 80, 'the rods read their setting 80')
    keys('Up')
    wait_for('pump 2 at 31 after Up', lambda: value_of(board[('scroll bar', 'Pump 2 control')]) == 31)
    keys('Down')
    wait_for('pump 2 back at 30 after Down', lambda: value_of(board[('scroll bar', 'Pump 2 control')]) == 30)
    keys('Return')
    wait_for('day 4', lambda: text_of(board[('label', 'Day')]) == '4', seconds=15)
    paused_from = len(heard)
    keys('alt+p')
    wait_for('the focus back on pump 2 after Pause',
             lambda: index_of('focus:', 'Pump 2 control', paused_from) >= 0)
    check(True, 'after Alt+P the focus is announced back on pump 2')

    days = int(text_of(board[('label', 'Day')]))
    trace = subprocess.run([plant_trace], input='80 20 30 %d\n' % (days - 1), capture_output=True,
                           text=True, check=True).stdout.splitlines()[-1].split()
    expected = dict(zip(READOUTS, trace[:10]))
    for name in READOUTS:
        check(text_of(board[('label', name)]) == expected[name],
              '%s reads %s on day %d' % (name, expected[name], days))
        check(index_of('object:text-changed:insert', name) >= 0, name + ' reports its changes')
    for flag, name in zip(trace[10], WARNINGS):
        check(showing(board[('notification', name)]) == (flag == '1'), name + (' shows' if flag == '1' else ' is hidden'))

    # Rods full in, both pumps off, then one day per Single Step until wrecked.
    keys('shift+Tab', 'Home', 'shift+Tab', 'End', 'Tab', 'Tab', 'End')
    wait_for('pump 2 at rest', lambda: value_of(board[('scroll bar', 'Pump 2 control')]) == 0)
    check(value_of(board[('scroll bar', 'Control rods')]) == 100, 'the rods read 100')
    wrecked_from = len(heard)
    for _ in range(80):
        if index_of('object:state-changed:showing', 'Wreck notice', wrecked_from, 1) >= 0:
            break
        day = text_of(board[('label', 'Day')])
        keys('alt+s')
        wait_for('a day after Single Step', lambda: text_of(board[('label', 'Day')]) != day)
    wreck = index_of('object:state-changed:showing', 'Wreck notice', wrecked_from, 1)
    check(wreck >= 0, 'the wreck notice is announced')
    check(heard[wreck][1] == 'notification', 'as a notification')
    check(heard[wreck][4].startswith('The plant is wrecked. OK or Enter starts a new game')
          and 'You seem to have wrecked the power plant.' in heard[wreck][4],
          'saying what starts a new game, then its text')
    check(index_of('object:state-changed:showing', 'Reactor warning', wrecked_from, 1) >= 0,
          'the reactor warning was announced as it appeared')
    check(text_of(board[('label', 'Loop 1 reserve')]) == '0', 'loop 1 reserve reads 0')

    # Resume runs one more day, which finds the plant wrecked and says so again.
    keys('alt+r')
    wait_for('the wreck notice announced again',
             lambda: index_of('object:state-changed:showing', 'Wreck notice', wreck + 1, 1) >= 0)
    check(True, 'a day run while wrecked announces the notice again')
    keys('Return')
    wait_for('a new game', lambda: not showing(board[('notification', 'Wreck notice')]))
    wait_for('the new game day 2', lambda: text_of(board[('label', 'Day')]) == '2', seconds=5)
    check(text_of(board[('label', 'Loop 1 reserve')]) == '20', 'Enter started a new game: loop 1 reserve reads 20')

    keys('alt+q')
    process.wait(timeout=5)
    check(process.returncode == 0, 'Alt+Q ends the game')


if __name__ == '__main__':
    try:
        main(sys.argv[1], sys.argv[2])
    except Failure as failure:
        print('FAIL:', failure, file=sys.stderr)
        sys.exit(1)
    print('PASS: the game is playable by keyboard and ear')
