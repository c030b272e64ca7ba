// SPDX-License-Identifier: MIT
// The page's side of the game. The run control, compiled to WebAssembly in
// the script after this one, decides everything; this script draws what it is told on the element of
// the control's name, forwards the player's keys and clicks to the handler
// of the same name, runs the day timer on the browser's timers and shows
// the message boxes as modal dialogs. A classic script, not a module, so
// that the page also works opened from disk.
'use strict';

var Page = (function () {
  var byId = function (id) { return document.getElementById(id); };
  var windowFrame = byId('KRN05f1');
  var menu = byId('MainMenu1');
  var items = Array.prototype.slice.call(menu.querySelectorAll('[role=menuitem]'));
  var box = byId('MessageBox');
  var okButton = byId('MessageOK');
  // In the order of the run control's bar numbers.
  var bars = ['Pump1', 'Pump2', 'Rods'].map(byId);
  var status = byId('Status');
  var alerts = byId('Alerts');
  var clock = 0;
  var ended = false;
  // Each bar's way to drop a drag or a held button.
  var releases = [];

  // The board's sizes, as the build wrote them into the style.
  var root = document.documentElement;
  var style = getComputedStyle(root);
  var size = function (name) { return parseFloat(style.getPropertyValue(name)); };
  // The window's outside: the board, a one-pixel border all round, and the
  // menu bar and its one-pixel rule.
  var windowWidth = size('--board-width') + 2;
  var menuBar = size('--menu-bar');
  var windowHeight = size('--board-height') + menuBar + 3;

  // A scroll bar: square arrows at each end, a square thumb between.
  var BarLength = size('--bar-length');
  var Arrow = size('--bar-width');
  var Travel = BarLength - 3 * Arrow;
  var thumbTop = function (position) { return Arrow + Math.round(Travel * position / 100); };

  // The window is scaled as one piece to fit the page, never enlarged. On a
  // touch screen its menu bar grows to 46 pixels once scaled (a finger's 44
  // and a little to spare), and the scale leaves room for that.
  var touchScreen = matchMedia('(pointer: coarse)');
  function fit() {
    var touch = touchScreen.matches;
    var scale = Math.min(1, root.clientWidth / windowWidth,
      touch ? (root.clientHeight - 46) / (windowHeight - menuBar) : root.clientHeight / windowHeight);
    // Rounded down, so that the scaled window is never a fraction too big.
    scale = Math.max(Math.floor(scale * 10000) / 10000, 0.01);
    root.classList.toggle('touch', touch);
    root.style.setProperty('--scale', scale);
    root.style.setProperty('--menu-extra', touch ? 46 / scale - menuBar + 'px' : '0px');
  }
  fit();
  addEventListener('resize', fit);
  touchScreen.addEventListener('change', fit);

  function call(handler, a, b) {
    return ended ? false : Module['_' + handler](a, b);
  }

  // A notice is read out when it appears, from a line of its own in the live
  // region. The line goes when the notice hides, so that its next showing is
  // news to the screen reader again.
  var said = {};
  function say(notice, shown) {
    if (said[notice.id]) said[notice.id].remove();
    delete said[notice.id];
    if (!shown) return;
    var line = document.createElement('p');
    line.textContent = [notice.dataset.announce, notice.value].filter(Boolean).join('\n\n');
    // A warning is urgent: it interrupts whatever is being read.
    said[notice.id] = (notice.classList.contains('warning') ? alerts : status).appendChild(line);
  }

  var drawing = {
    // A readout's text follows its name, and is hidden from screen readers
    // until the game first writes it.
    caption: function (id, text) {
      var element = byId(id);
      element.lastChild.nodeValue = text;
      element.removeAttribute('aria-hidden');
    },
    memo: function (id, text) { byId(id).value = text; },
    show: function (id, visible) {
      var element = byId(id);
      var hadFocus = element.contains(document.activeElement);
      var appears = visible && element.hidden;
      element.hidden = !visible;
      if (element.hasAttribute('data-announce') && (appears || !visible)) say(element, visible);
      // The keyboard goes on from the first control, as it does on the desktop.
      if (hadFocus && !visible) bars[0].focus();
    },
    yellow: function (id, yellow) { byId(id).classList.toggle('yellow', yellow); },
    place: function (id, left, top, width, height) {
      var style = byId(id).style;
      style.left = left + 'px';
      style.top = top + 'px';
      style.width = width + 'px';
      style.height = height + 'px';
    },
    thumb: function (id, position) {
      var bar = byId(id);
      bar.querySelector('.thumb').style.top = thumbTop(position) + 'px';
      bar.setAttribute('aria-valuenow', 100 - position);
      bar.setAttribute('aria-valuetext', bar.getAttribute('aria-label') + ': ' + (100 - position));
      // The pointer resting on the bar tells what the screen reader hears.
      bar.title = bar.getAttribute('aria-valuetext');
      bar.dataset.position = position;
    },
    title: function (text) { document.title = text; },
    centre: function () { windowFrame.classList.add('centred'); },
    message: function (text, error) {
      // The bars behind the box stay where they are.
      releases.forEach(function (release) { release(); });
      byId('MessageText').textContent = text;
      if (error) box.setAttribute('role', 'alertdialog');
      else box.removeAttribute('role');
      box.showModal();
    },
    end: function () {
      drawing.stopClock();
      ended = true;
      windowFrame.hidden = true;
      byId('Ended').hidden = false;
      byId('PlayAgain').focus();
    },
    startClock: function (interval) {
      clearInterval(clock);
      clock = setInterval(function () { call('Timer1Timer'); }, interval);
    },
    stopClock: function () {
      clearInterval(clock);
      clock = 0;
    }
  };

  // The message box: OK, Enter on it or Escape closes it, and only then does
  // the game go on.
  okButton.addEventListener('click', function () { box.close(); });
  box.addEventListener('close', function () { call('MessageClosed'); });
  byId('PlayAgain').addEventListener('click', function () { location.reload(); });

  // The menu bar: Alt and the underlined letter from anywhere; Alt alone or
  // F10 to reach it, arrows to go along it, Enter or the letter to choose,
  // Escape to leave it.
  var focusBeforeMenu = null;
  var altAlone = false;
  var inMenu = function () { return menu.contains(document.activeElement); };
  function enterMenu() {
    focusBeforeMenu = document.activeElement;
    items[0].focus();
  }
  function leaveMenu() {
    (focusBeforeMenu && focusBeforeMenu !== document.body && !focusBeforeMenu.closest('[hidden]')
      ? focusBeforeMenu : bars[0]).focus();
  }
  // A command leaves the menu bar first, as on the desktop, so that the keys
  // after it go where they went before.
  function choose(control) {
    if (inMenu()) leaveMenu();
    if (control.dataset.command !== undefined) call('Command', Number(control.dataset.command));
    else call(control.dataset.click);
  }
  // The item whose underlined letter the key is, whatever the keyboard layout.
  function itemFor(event) {
    var letter = event.key.toLowerCase();
    return items.filter(function (it) { return it.dataset.key === letter || 'Key' + it.dataset.key.toUpperCase() === event.code; })[0];
  }

  // A button names its click handler, a menu item its command's place in
  // the menu table.
  document.querySelectorAll('[data-click], [data-command]').forEach(function (control) {
    control.addEventListener('click', function () { choose(control); });
  });
  items.forEach(function (item, i) {
    // A click leaves the keyboard where it was.
    item.addEventListener('mousedown', function (event) { event.preventDefault(); });
    item.addEventListener('focus', function () {
      items.forEach(function (other) { other.tabIndex = other === item ? 0 : -1; });
    });
    item.addEventListener('keydown', function (event) {
      var next = { ArrowRight: i + 1, ArrowLeft: i - 1, Home: 0, End: items.length - 1 }[event.key];
      if (next !== undefined) {
        event.preventDefault();
        items[(next + items.length) % items.length].focus();
      } else if (event.key === 'Escape') {
        event.preventDefault();
        leaveMenu();
      }
    });
  });

  document.addEventListener('keydown', function (event) {
    altAlone = event.key === 'Alt' && !event.repeat;
    var plain = !event.ctrlKey && !event.metaKey && !event.shiftKey;
    if (box.open) {
      // Enter closes the box wherever in it the focus is.
      if (event.key === 'Enter' && plain && !event.altKey && document.activeElement !== okButton) {
        event.preventDefault();
        box.close();
      }
      return;
    }
    if (ended || !plain) return;
    // On the menu bar a letter alone chooses too.
    var item = event.key.length === 1 && (event.altKey || inMenu()) ? itemFor(event) : null;
    if (item) {
      event.preventDefault();
      choose(item);
    } else if (event.altKey) {
      return;
    } else if (event.key === 'F10') {
      event.preventDefault();
      inMenu() ? leaveMenu() : enterMenu();
    } else if (event.key === 'Enter' && document.activeElement.tagName !== 'BUTTON') {
      // A button with the focus takes Enter itself: an OK button is clicked, a
      // menu item chooses its command and gives the keyboard back.
      if (call('Enter')) event.preventDefault();
    }
  });
  document.addEventListener('keyup', function (event) {
    if (event.key !== 'Alt' || !altAlone || ended || box.open) return;
    altAlone = false;
    event.preventDefault();
    inMenu() ? leaveMenu() : enterMenu();
  });

  // Once the game has started, the keyboard is on the first control and the
  // notices shown are read out, as when the desktop window opens.
  document.addEventListener('DOMContentLoaded', function () {
    if (ended || box.open) return;
    bars[0].focus();
    document.querySelectorAll('[data-announce]').forEach(function (notice) { if (!notice.hidden) say(notice, true); });
  });

  // The scroll bars. Positions run 0 (thumb at the top) to 100; the run
  // control keeps them and is told of each move.
  bars.forEach(function (bar, index) {
    var position = function () { return Number(bar.dataset.position); };
    // Where the pointer is along the bar, in the board's pixels, whatever
    // the window's scale.
    var barY = function (event) {
      var r = bar.getBoundingClientRect();
      return (event.clientY - r.top) * BarLength / r.height;
    };
    var move = function (to) { call('Move', index, to); };
    var repeat = 0;
    var stopRepeat = function () { clearTimeout(repeat); repeat = 0; };
    // A held arrow or track click repeats after a pause, as on the desktop.
    var holdDown = function (step) {
      step();
      var again = function (wait) { repeat = setTimeout(function () { if (step()) again(50); }, wait); };
      again(400);
    };

    bar.addEventListener('keydown', function (event) {
      // Right and Left as on the desktop's bar: Right steps the setting up.
      var step = { ArrowUp: -1, ArrowRight: -1, ArrowDown: 1, ArrowLeft: 1, PageUp: -5, PageDown: 5 }[event.key];
      if (step === undefined || event.altKey || event.ctrlKey || event.metaKey) return;
      event.preventDefault();
      move(position() + step);
    });

    var wheel = 0;
    bar.addEventListener('wheel', function (event) {
      event.preventDefault();
      // Three steps a notch: a notch is 100 pixels or 3 lines.
      wheel += event.deltaY * (event.deltaMode ? 100 : 3);
      var steps = Math.trunc(wheel / 100);
      wheel -= steps * 100;
      if (steps) move(position() + steps);
    }, { passive: false });

    // Where the thumb was taken, from its top.
    var grab = null;
    var drag = function (event) { move(Math.round((barY(event) - grab - Arrow) * 100 / Travel)); };
    var pressed = null;
    var press = function (part) {
      pressed = bar.querySelector(part);
      pressed.classList.add('pressed');
    };
    bar.addEventListener('pointerdown', function (event) {
      if (event.button !== 0 || ended) return;
      event.preventDefault();
      bar.focus();
      bar.setPointerCapture(event.pointerId);
      var y = barY(event);
      var thumb = thumbTop(position());
      if (event.pointerType === 'touch') {
        // A finger covers the arrows and the thumb alike: the thumb's middle
        // goes where it presses and follows it.
        press('.thumb');
        grab = Arrow / 2;
        drag(event);
      } else if (y < Arrow) {
        press('.up');
        holdDown(function () { move(position() - 1); return position() > 0; });
      } else if (y >= BarLength - Arrow) {
        press('.down');
        holdDown(function () { move(position() + 1); return position() < 100; });
      } else if (y < thumb || y >= thumb + Arrow) {
        // The track pages toward the pointer until the thumb reaches it.
        var up = y < thumb;
        holdDown(function () {
          var top = thumbTop(position());
          if (up ? y >= top : y < top + Arrow) return false;
          move(position() + (up ? -5 : 5));
          return true;
        });
      } else {
        press('.thumb');
        grab = y - thumb;
      }
    });
    bar.addEventListener('pointermove', function (event) {
      if (grab !== null) drag(event);
    });
    var release = function () {
      grab = null;
      stopRepeat();
      if (pressed) pressed.classList.remove('pressed');
      pressed = null;
    };
    bar.addEventListener('pointerup', release);
    bar.addEventListener('lostpointercapture', release);
    releases.push(release);
  });

  // Served over http, the page can be installed, and a service worker keeps
  // it for play without a network. Opened from disk it is there anyway, and
  // a browser would refuse to read the manifest.
  if (location.protocol !== 'file:') {
    var manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'manifest.webmanifest';
    document.head.appendChild(manifest);
    if (navigator.serviceWorker) {
      // A worker that cannot be registered costs only the play offline.
      addEventListener('load', function () { navigator.serviceWorker.register('sw.js').catch(function () {}); });
    }
  }

  return drawing;
})();

