// The page draws what the program's C++ side says and judges nothing: each
// action of the pupil goes to it by the control's name, and the changes it
// hands back (controls, focus, messages, hints, tally, figure, speech) are
// drawn here. The controls are built from the tables it hands over.
'use strict';

var Module = { onRuntimeInitialized: function () { Tribulo.open(); } };

var Tribulo = (function () {
  const kind = { Button: 0, List: 1, Edit: 2, Echo: 3, Label: 4, Picture: 5, ClickArea: 6, Choice: 7 };
  const svgNs = 'http://www.w3.org/2000/svg';
  const $ = (id) => document.getElementById(id);

  let desc = null;        // what the C++ side says the page is made of
  let elements = [];      // one per control, by its number
  let state = [];         // shown, text, read-only, as last drawn
  let figure = null;      // the figure's layout, or null
  let figureBox = null;   // its SVG
  let hints = null;       // the panel's list
  let hintAt = -1;        // the hint the arrows reached in it
  let zoom = 1;
  let panelRoom = false;
  let messages = [];      // waiting to be shown, one at a time
  let focusAfter = null;  // where the focus goes once the messages are closed
  let afterMessages = ''; // said once they are
  let listPopup = null;
  const timings = [];     // each action's time, for the benchmark

  // One entry point of the C++ side; its answer is JSON, or a number.
  function call(name, types, args, returns = 'json') {
    const start = performance.now();
    const answer = Module.ccall('tribulo_' + name, returns === 'json' ? 'string' : 'number', types, args);
    timings.push(performance.now() - start);
    return returns === 'json' ? JSON.parse(answer) : answer;
  }

  function el(tag, cls) {
    const e = document.createElement(tag);
    if (cls) e.className = cls;
    return e;
  }

  function describe(e, text, id) {
    if (!text) return;
    const d = el('span', 'unseen');
    d.id = 'desc-' + id;
    d.textContent = text;
    $('area').appendChild(d);
    e.setAttribute('aria-describedby', d.id);
  }

  function hatPicture() {
    const svg = document.createElementNS(svgNs, 'svg');
    svg.setAttribute('viewBox', '0 0 40 10');
    svg.setAttribute('preserveAspectRatio', 'none');
    svg.setAttribute('aria-hidden', 'true');
    const p = document.createElementNS(svgNs, 'polyline');
    p.setAttribute('points', '4,9 20,2 36,9');
    p.setAttribute('fill', 'none');
    p.setAttribute('stroke', 'currentColor');
    p.setAttribute('stroke-width', '2');
    svg.appendChild(p);
    return svg;
  }

  function build() {
    const area = $('area');
    area.textContent = '';
    elements = [];
    state = [];
    const order = desc.controls.map((c, i) => i);
    // The tab order is the order in the page; labels and pictures keep the
    // table's order, which is their stacking order.
    order.sort((a, b) => {
      const ta = desc.controls[a].tab, tb = desc.controls[b].tab;
      return (ta < 0 ? 1000 + a : ta) - (tb < 0 ? 1000 + b : tb);
    });
    for (const i of order) {
      const c = desc.controls[i];
      let e;
      switch (c.kind) {
        case kind.Button:
          e = el('button');
          e.type = 'button';
          e.textContent = c.text;
          // "Indice" asks for a hint, as F1 does; the others are the session's buttons.
          e.addEventListener('click', c.name === 'Indice' ? askHint : () => press(c.name));
          break;
        case kind.List:
          e = buildList(c, i);
          break;
        case kind.Edit:
        case kind.Echo:
          e = el('input');
          e.type = 'text';
          e.value = c.text;
          e.maxLength = desc.maxEntry;
          e.spellcheck = false;
          e.autocomplete = 'off';
          e.readOnly = c.kind === kind.Echo;
          e.addEventListener('input', () => typed(c.name, e.value, i));
          e.addEventListener('keydown', (ev) => {
            if (ev.ctrlKey && ev.key === 'ArrowUp' && desc.hatKeys.some((k) => k[0] === i)) {
              ev.preventDefault();
              if (!ev.repeat) apply(call('hat', ['string'], [c.name]));
            }
          });
          break;
        case kind.Choice:
          e = el('select');
          e.appendChild(el('option')).value = '';
          for (const word of desc.natureWords) {
            const o = el('option');
            o.value = o.textContent = word;
            e.appendChild(o);
          }
          e.addEventListener('change', () => typed(c.name, e.value, i));
          break;
        case kind.Picture:
          e = el('div', 'hat');
          e.setAttribute('role', 'img');
          e.appendChild(hatPicture());
          break;
        case kind.ClickArea:
          e = el('div', 'zone');
          e.addEventListener('click', () => apply(call('hat', ['string'], [c.name])));
          break;
        default:
          e = el('div', 'label');
          e.textContent = c.text;
      }
      e.id = c.name;
      const [left, top, width, height] = c.box;
      e.style.left = left + 'px';
      e.style.top = top + 'px';
      if (width > 0) {
        e.style.width = width + 'px';
        e.style.height = height + 'px';
      }
      e.style.fontSize = c.px + 'px';
      e.style.zIndex = c.tab >= 0 ? 200 : 10 + i;
      if (c.hint) e.title = c.hint;
      const target = e.querySelector ? (e.querySelector('input') || e) : e;
      if (c.accName) target.setAttribute('aria-label', c.accName);
      if (c.kind !== kind.Label && c.kind !== kind.ClickArea) describe(target, c.accDescription, c.name);
      if (c.kind === kind.ClickArea) e.setAttribute('aria-hidden', 'true');
      e.hidden = !c.shown;
      area.appendChild(e);
      elements[i] = e;
      state[i] = [c.shown, c.text, c.kind === kind.Echo];
    }
    hints = el('ul');
    hints.id = 'hints';
    hints.tabIndex = 0;
    hints.setAttribute('aria-label', desc.texts.hints);
    hints.hidden = true;
    // Up and Down step hint by hint, each said whole, from the last one
    // given; past either end, its cue.
    hints.addEventListener('focus', () => { hintAt = hints.children.length - 1; });
    hints.addEventListener('keydown', (ev) => {
      if (ev.key !== 'ArrowUp' && ev.key !== 'ArrowDown') return;
      ev.preventDefault();
      const next = hintAt + (ev.key === 'ArrowUp' ? -1 : 1);
      if (next < 0 || next >= hints.children.length) {
        say(ev.key === 'ArrowUp' ? desc.texts.hintsTop : desc.texts.hintsBottom);
        return;
      }
      hintAt = next;
      const line = hints.children[hintAt];
      line.scrollIntoView({ block: 'nearest' });
      say(line.textContent);
    });
    area.appendChild(hints);
    figureBox = null;
  }

  // The list of properties: a field to type into, its items in a drop-down
  // that F4, Alt+Down or the arrow beside it opens. The arrows browse the
  // items with it closed, and Enter picks.
  function buildList(c, i) {
    const box = el('div', 'list');
    const input = el('input');
    input.type = 'text';
    input.maxLength = desc.maxEntry;
    input.spellcheck = false;
    input.autocomplete = 'off';
    input.setAttribute('role', 'combobox');
    input.setAttribute('aria-expanded', 'false');
    input.setAttribute('aria-controls', c.name + '-items');
    input.setAttribute('aria-autocomplete', 'none');
    input.style.width = 'calc(100% - 18px)';
    input.style.height = '100%';
    input.style.position = 'absolute';
    const opener = el('button', 'opener');
    opener.type = 'button';
    opener.tabIndex = -1;
    opener.setAttribute('aria-hidden', 'true');
    opener.textContent = '▾';
    opener.style.position = 'absolute';
    opener.style.right = '0';
    opener.style.height = '100%';
    const items = el('ul');
    items.id = c.name + '-items';
    items.setAttribute('role', 'listbox');
    items.setAttribute('aria-label', c.accName);
    items.hidden = true;
    items.style.position = 'absolute';
    items.style.top = '100%';
    items.style.left = '0';
    items.style.right = '0';
    box.append(input, opener, items);
    let active = -1;
    const pick = (text) => {
      input.value = text;
      close();
      typed(c.name, text, i);
    };
    const open = () => {
      if (input.disabled) return;
      items.textContent = '';
      currentItems.forEach((text, k) => {
        const o = el('li');
        o.id = c.name + '-item-' + k;
        o.setAttribute('role', 'option');
        o.textContent = text;
        o.addEventListener('mousedown', (ev) => { ev.preventDefault(); pick(text); });
        items.appendChild(o);
      });
      active = currentItems.indexOf(input.value);
      mark();
      items.hidden = false;
      input.setAttribute('aria-expanded', 'true');
    };
    const close = () => {
      items.hidden = true;
      input.setAttribute('aria-expanded', 'false');
      input.removeAttribute('aria-activedescendant');
    };
    const mark = () => {
      [...items.children].forEach((o, k) => o.setAttribute('aria-selected', k === active ? 'true' : 'false'));
      if (active >= 0) input.setAttribute('aria-activedescendant', c.name + '-item-' + active);
    };
    opener.addEventListener('mousedown', (ev) => {
      ev.preventDefault();
      if (items.hidden) { input.focus(); open(); } else close();
    });
    input.addEventListener('blur', close);
    input.addEventListener('input', () => typed(c.name, input.value, i));
    input.addEventListener('keydown', (ev) => {
      const down = ev.key === 'ArrowDown', up = ev.key === 'ArrowUp';
      if (ev.key === 'F4' || (ev.altKey && down)) {
        ev.preventDefault();
        if (items.hidden) open(); else close();
      } else if (down || up) {
        ev.preventDefault();
        let k = items.hidden ? currentItems.indexOf(input.value) : active;
        if ((up && k <= 0 && k !== -1) || (down && k === currentItems.length - 1)) {
          say(up ? desc.texts.listTop : desc.texts.listBottom);
          return;
        }
        k = k < 0 ? (down ? 0 : currentItems.length - 1) : k + (down ? 1 : -1);
        if (items.hidden) input.value = currentItems[k];
        else { active = k; mark(); }
      } else if (ev.key === 'Enter') {
        ev.preventDefault();
        if (!items.hidden && active >= 0) pick(currentItems[active]);
        else pick(input.value);
      } else if (ev.key === 'Escape' && !items.hidden) {
        ev.preventDefault();
        close();
      }
    });
    box.field = input;
    return box;
  }
  let currentItems = [];

  function field(i) {
    const e = elements[i];
    return e && e.field ? e.field : e;
  }

  function typed(name, text, i) {
    state[i][1] = text;
    apply(call('type', ['string', 'string'], [name, text]));
    light();
  }

  function press(name) { apply(call('press', ['string'], [name])); }

  function say(text) {
    if (!text) return;
    const voice = $('voice');
    // A new node each time, so that the same sentence twice is said twice.
    voice.textContent = '';
    const line = el('span');
    line.textContent = text;
    voice.appendChild(line);
  }

  // What one action changed, drawn.
  function apply(ch) {
    if (!ch || !ch.c) return;
    const before = document.activeElement;
    for (const [i, shown, text, readOnly] of ch.c) {
      const e = elements[i];
      const c = desc.controls[i];
      state[i] = [shown, text, readOnly];
      e.hidden = !shown;
      const f = field(i);
      if (c.kind === kind.Edit || c.kind === kind.Echo || c.kind === kind.List) {
        if (f.value !== text) f.value = text;
        f.readOnly = readOnly;
      } else if (c.kind === kind.Choice) {
        f.value = text;
        f.disabled = readOnly;
      } else if (c.kind === kind.Label) {
        e.textContent = text;
      }
    }
    field(desc.controls.findIndex((c) => c.kind === kind.List)).disabled = !ch.listEnabled;
    if (ch.items) currentItems = ch.items;
    for (const [i, name, description] of ch.names || []) {
      const f = field(i);
      if (name != null) f.setAttribute('aria-label', name);
      // A box's description changes only while the focus is elsewhere.
      if (description != null && f !== document.activeElement) $('desc-' + desc.controls[i].name).textContent = description;
    }
    if (ch.panel) showPanel(ch.panel, ch.indice);
    if (ch.tally) {
      $('tally').textContent = ch.tally;
      $('tally').setAttribute('aria-label', desc.texts.tally + ' : ' + ch.tally);
    }
    if (ch.bilan) {
      $('bilan').textContent = ch.bilan;
      $('bilan').setAttribute('aria-label', desc.texts.bilan + ' : ' + ch.bilan);
    }
    if (ch.series !== undefined) $('series').textContent = ch.series;
    if (ch.figure !== undefined) { figure = ch.figure; place(); }
    let speech = ch.speak.slice();
    if (ch.found && figureBox && !figureBox.hidden) speech.unshift(ch.found);
    if (speech.length) say(speech.join(' '));
    if (ch.afterMessages) afterMessages = ch.afterMessages;
    if (ch.focus !== null && ch.focus !== undefined) {
      const f = field(ch.focus);
      if (messages.length || ch.messages.length) focusAfter = f; else f.focus();
    } else if (before && before !== document.body && !before.isConnected) {
      focusAfter = null;
    }
    for (const m of ch.messages) messages.push(m);
    if (ch.quit !== undefined) return quit(ch.quit);
    nextMessage(before);
    light();
  }

  function showPanel(lines, indice) {
    elements[desc.controls.findIndex((c) => c.name === 'Indice')].hidden = !indice;
    hints.textContent = '';
    for (const line of lines) hints.appendChild(el('li')).textContent = line;
    hintAt = lines.length - 1;
    hints.hidden = lines.length === 0 || !panelRoom;
    hints.scrollTop = hints.scrollHeight;
  }

  // The messages, one at a time, modal; the focus then goes back where it
  // was, or where the action sent it.
  let returnFocus = null;
  function nextMessage(before) {
    const box = $('message');
    if (box.open) return;
    if (!messages.length) {
      const target = focusAfter || returnFocus;
      focusAfter = null;
      returnFocus = null;
      if (target && target.isConnected && !target.closest('[hidden]') && !target.disabled) target.focus();
      if (afterMessages) { say(afterMessages); afterMessages = ''; }
      return;
    }
    if (!returnFocus) returnFocus = before && before !== document.body ? before : null;
    $('message-text').textContent = messages.shift();
    box.showModal();
    $('message-ok').focus();
  }

  function closeMessage() {
    $('message').close();
    nextMessage(null);
  }

  // The layout's pixels scaled to the window, as the desktop's --zoom auto:
  // the largest zoom, up to 3, at which the rows, the figure at its
  // smallest, the buttons and the status bar fit; a window narrower than the
  // rows is fitted to them, and a zoom from the link stays as it is.
  function place() {
    if (!desc) return;
    const [areaW, areaH] = desc.area;
    const [figLeft, figTop, gap] = desc.figureArea;
    const W = $('scroller').clientWidth || window.innerWidth;
    const H = $('scroller').clientHeight || window.innerHeight;
    if (desc.zoom !== null) {
      zoom = desc.zoom;
    } else {
      const withFigure = figLeft + desc.figureSides[0] + gap;
      zoom = Math.min(W / withFigure, H / areaH, desc.maxZoom);
      if (zoom < 1) zoom = Math.max(0.5, Math.min(W / areaW, H / areaH, 1));
    }
    const w = Math.max(areaW, Math.floor(W / zoom)), h = Math.max(areaH, Math.floor(H / zoom));
    const area = $('area');
    area.style.width = w + 'px';
    area.style.height = h + 'px';
    area.style.transform = 'scale(' + zoom + ')';
    area.parentElement.style.setProperty('--zoom', zoom);
    const side = call('figure_side', ['number', 'number'], [w - figLeft - gap, h - figTop - gap], 'number');
    drawFigure(side, figLeft, figTop);
    // The hints under the figure, as wide, down to the area's bottom less its gap.
    const figH = figureBox && !figureBox.hidden ? side * figure.height / figure.side : 0;
    const panelTop = figTop + figH + gap;
    panelRoom = figH > 0 && h - gap - panelTop >= 60;
    Object.assign(hints.style, { left: figLeft + 'px', top: panelTop + 'px', width: side + 'px',
                                 height: Math.max(0, h - gap - panelTop) + 'px' });
    hints.hidden = !panelRoom || hints.children.length === 0;
  }

  function svg(tag, attrs, parent) {
    const e = document.createElementNS(svgNs, tag);
    for (const k in attrs) e.setAttribute(k, attrs[k]);
    if (parent) parent.appendChild(e);
    return e;
  }

  function arcPath(a, closeToCentre) {
    const [cx, cy, r, start, span] = a;
    const at = (d) => [cx + r * Math.cos(d * Math.PI / 180), cy - r * Math.sin(d * Math.PI / 180)];
    const [x0, y0] = at(start), [x1, y1] = at(start + span);
    const large = Math.abs(span) > 180 ? 1 : 0, sweep = span > 0 ? 0 : 1;
    const arc = `A ${r} ${r} 0 ${large} ${sweep} ${x1} ${y1}`;
    return closeToCentre ? `M ${cx} ${cy} L ${x0} ${y0} ${arc} Z` : `M ${x0} ${y0} ${arc}`;
  }

  let lit = -1;
  function drawFigure(side, left, top) {
    if (figureBox) figureBox.remove();
    figureBox = null;
    if (!figure || side <= 0) return;
    const f = figure;
    const g = svg('svg', { class: 'figure', role: 'img', 'aria-label': f.name,
                           viewBox: `0 0 ${f.side} ${f.height}`, width: side, height: side * f.height / f.side });
    g.id = 'figure';
    svg('desc', {}, g).textContent = f.description;
    Object.assign(g.style, { left: left + 'px', top: top + 'px', zIndex: 5 });
    const ink = '#000', light = '#0050a0';
    for (const m of f.marks) {
      if (m.vertex !== lit) continue;
      const d = m.square ? 'M ' + m.square.map((p) => p.join(' ')).join(' L ') + ' Z' : arcPath(m.arc, true);
      svg('path', { d, fill: light, 'fill-opacity': 0.3, stroke: 'none' }, g);
    }
    svg('polygon', { points: f.vertices.map((p) => p.join(',')).join(' '), fill: 'none', stroke: ink,
                     'stroke-width': 1.5, 'stroke-linejoin': 'round' }, g);
    for (const [a, b] of f.ticks) svg('line', { x1: a[0], y1: a[1], x2: b[0], y2: b[1], stroke: ink, 'stroke-width': 1.5 }, g);
    for (const m of f.marks) {
      const isLit = m.vertex === lit;
      if (m.onlyWhenLit && !isLit) continue;
      const d = m.square ? 'M ' + m.square.slice(1).map((p) => p.join(' ')).join(' L ') : arcPath(m.arc, false);
      svg('path', { d, fill: 'none', stroke: isLit ? light : ink, 'stroke-width': isLit ? 3 : 1.5 }, g);
    }
    for (const l of f.labels) {
      const [x, y, w, h] = l.box;
      const t = svg('text', { x: x + w / 2, y: y + h / 2, 'text-anchor': 'middle', 'dominant-baseline': 'central',
                              'font-size': f.textPx, fill: ink }, g);
      t.textContent = l.text;
    }
    $('area').appendChild(g);
    figureBox = g;
  }

  // The angle named in the focused box, else the one the last hint names.
  function light() {
    const a = document.activeElement;
    const text = a && a.tagName === 'INPUT' ? a.value : '';
    const vertex = call('lit', ['string'], [text], 'number');
    if (vertex === lit) return;
    lit = vertex;
    place();
  }

  function quit(tally) {
    $('page').hidden = true;
    $('quit-title').textContent = desc.texts.quitTitle;
    $('quit-tally').textContent = tally;
    $('quit').hidden = false;
    $('start-again').focus();
  }

  function panelHasRoom() { return panelRoom ? 1 : 0; }

  function askHint() { apply(call('hint', ['number'], [panelHasRoom()])); }

  function keys(ev) {
    if ($('message').open) {
      if (ev.key === 'F1') { ev.preventDefault(); say(desc.texts.closeMessageFirst); }
      return;
    }
    if (!$('quit').hidden) return;
    const actions = {
      F1: askHint,
      F2: () => apply(call('statement', [], [])),
      F3: () => apply(call('repeat_hint', ['number'], [panelHasRoom()])),
    };
    if (actions[ev.key] && !ev.ctrlKey && !ev.altKey) {
      ev.preventDefault();
      if (!ev.repeat) actions[ev.key]();
    }
  }

  function open() {
    const fragment = decodeURIComponentSafe(location.hash);
    desc = call('open', ['string', 'number'], [fragment, freshNumber()]);
    document.title = desc.texts.title;
    $('page-title').textContent = desc.texts.title;
    $('message-title').textContent = desc.texts.messageTitle;
    $('message-ok').textContent = desc.texts.ok;
    $('start-again').textContent = desc.texts.startAgain;
    $('problem').textContent = desc.problem;
    $('problem').hidden = !desc.problem;
    currentItems = desc.listItems;
    build();
    $('page').hidden = false;
    $('quit').hidden = true;
    $('tally').textContent = '';
    $('bilan').textContent = '';
    figure = null;
    lit = -1;
    place();
    apply(call('begin', [], []));
    elements[desc.controls.findIndex((c) => c.name === 'Button1')].focus();
    document.documentElement.dataset.readyAt = performance.now().toFixed(2);
    document.documentElement.dataset.ready = 'true';
  }

  // The link's part after "#", as the browser keeps it (percent escapes
  // are read by the C++ side, which also says what it cannot read).
  function decodeURIComponentSafe(hash) { return hash.startsWith('#') ? hash.slice(1) : hash; }

  // A number for a fresh series, where the link gives none.
  function freshNumber() {
    const a = new Uint32Array(1);
    crypto.getRandomValues(a);
    return a[0];
  }

  window.addEventListener('keydown', keys, true);
  window.addEventListener('resize', place);
  window.addEventListener('focusin', light);
  $('message-ok').addEventListener('click', closeMessage);
  $('message').addEventListener('cancel', (ev) => { ev.preventDefault(); closeMessage(); });
  $('start-again').addEventListener('click', open);

  // For the tests and the benchmark: the list's items, each click area's
  // box (Ctrl+Up there), and each action's time inside the page.
  function hatBoxes() {
    const boxes = {};
    for (const [box, zone] of desc.hatKeys) boxes[desc.controls[zone].name] = desc.controls[box].name;
    return boxes;
  }
  return { open, timings, items: () => currentItems.slice(), hatBoxes, texts: () => ({ ...desc.texts }) };
})();
