// The page a program runs in: its standard output and error as text, its
// state, its instance form and its waits, and for a gallery the page on its
// canvas, as the page contract in the README describes. The program's
// platform layer (page.cpp beside it) calls Module.page, and Emscripten's
// runtime the stream and exit hooks below. Everything the program prints or
// the address holds is shown as text, never as markup.
'use strict';

var Module = (function () {
  const body = document.body;
  const program = body.dataset.program;
  const gallery = body.dataset.kind === 'gallery';
  const element = id => document.getElementById(id);
  const heading = element('heading');
  const transcript = element('transcript');
  const errors = element('errors');
  const status = element('status');
  const again = element('again');
  const form = element('instance');
  const fields = element('fields');
  const explainSwitch = element('explain');
  const own = element('own');
  const proceed = element(gallery ? 'next' : 'continue');
  const canvas = element('screen');

  // The lines that explain a step (--explain) begin with this mark: four
  // blanks, U+25B8 and a blank (lib/console/transcript.h).
  const EXPLANATION = '    \u25b8 ';
  // Control characters: C0, DEL and C1.
  const CONTROL = /[\u0000-\u001f\u007f-\u009f]/;

  // The address: each pair but the page's own keys is the instance, handed to
  // the program as the argument "name=value", which the program checks like
  // any argument typed in a terminal. explain=1 adds --explain; a gallery's
  // page=N turns its pages up to page N.
  const query = new URLSearchParams(location.search);
  const PAGE_KEYS = ['explain', 'page'];
  const pairs = Array.from(query).filter(([name]) => !PAGE_KEYS.includes(name));
  const explaining = query.get('explain') === '1';

  // What was typed, shown as the programs show it: printable ASCII and every
  // other character but the control ones as they are, a control one as \xNN.
  function shown(text) {
    return Array.from(text, c => CONTROL.test(c) ? '\\x' + c.charCodeAt(0).toString(16).toUpperCase().padStart(2, '0') : c)
      .join('');
  }
  const instanceText = pairs.map(([name, value]) => `${shown(name)} = ${shown(value)}`).join(', ');

  // A NUL cannot reach the program inside a C argument: it would end the
  // argument there, and the program would judge what comes before it. Each
  // NUL is handed over as a stand-in control character found nowhere else in
  // the arguments, which the program's check refuses as it would the NUL, and
  // its message names the NUL again.
  function standIn(texts) {
    if (!texts.some(text => text.includes('\u0000')))
      return null;
    for (let code = 1; code < 0x20; ++code) {
      const shownCode = '\\x' + code.toString(16).toUpperCase().padStart(2, '0');
      const c = String.fromCharCode(code);
      if (!texts.some(text => text.includes(c) || text.includes(shownCode)))
        return {character: c, shown: shownCode};
    }
    return null;
  }
  const typedArguments = pairs.map(([name, value]) => `${name}=${value}`);
  const nul = standIn(typedArguments);
  const programArguments = typedArguments.map(text => nul ? text.replaceAll('\u0000', nul.character) : text);
  if (explaining)
    programArguments.push('--explain');

  function setState(state, message) {
    body.dataset.state = state;
    status.textContent = message;
    if (proceed)
      proceed.disabled = state !== 'waiting';
    performance.mark('state:' + state);
  }

  // The page names the instance it runs.
  if (pairs.length > 0) {
    heading.append(`: ${instanceText}`);
    document.title = `${program}: ${instanceText}` + document.title.slice(program.length);
    element('description').textContent = `This page runs your own instance of ${program}: ${instanceText}.`;
    own.textContent = `Your own instance, ${instanceText}, goes through the same compiled checks and code as in a terminal. ` +
      'What follows describes the instance that the program runs by default, without values in the address.';
    own.hidden = false;
  }

  // The bytes of a stream, decoded as UTF-8 as they come (a character may
  // arrive in several writes) and handed to show as text. The page is brought
  // up to date once the running script gives control back, before anything
  // else on the page can look at it.
  function textStream(show) {
    const decoder = new TextDecoder('utf-8');
    let pending = [];
    let scheduled = false;
    function flush() {
      scheduled = false;
      if (pending.length > 0)
        show(decoder.decode(Uint8Array.from(pending), {stream: true}));
      pending = [];
    }
    return {
      put(byte) {
        pending.push(byte & 0xff);  // the runtime hands bytes as signed chars
        if (!scheduled) {
          scheduled = true;
          queueMicrotask(flush);
        }
      },
      flush,
      end() {
        flush();
        show(decoder.decode());
      },
    };
  }

  // Standard error, as text; a stand-in for a NUL named as the NUL.
  let errorText = '';
  const err = textStream(text => {
    errorText += text;
    errors.textContent = nul ? errorText.replaceAll(nul.shown, '\\x00') : errorText;
    errors.hidden = errorText === '';
  });

  // Standard output, one element a line in the transcript, so that a long
  // line wraps with a hanging indent of its own; its text is exactly what the
  // program wrote. With --explain, the lines that begin with the
  // explanation's mark are no part of the transcript: taking them out, with
  // the line break that comes before each, gives back the transcript (as
  // lib/console/transcript.h writes them). So a transcript line's break is
  // held back until the next transcript line comes, or the program waits or
  // ends with a line of its own. On a console page an explanation stands
  // under the line it explains, in an element whose text is drawn from an
  // attribute (so that the transcript's text and a copy of it stay the exact
  // output); on a gallery page it joins the caption of the page being drawn.
  let captionLines = [];
  const view = (() => {
    let line = '';       // the line being received
    let open = null;     // its element, once shown
    let last = null;     // the last complete transcript line's element
    let held = false;    // whether its line break is held back
    let note = null;     // the explanation being received, once shown
    function commit() {
      if (held) {
        last.textContent += '\n';
        held = false;
      }
    }
    function transcriptLine(text, complete) {
      if (open === null) {
        commit();
        open = document.createElement('span');
        open.className = 'line';
        transcript.append(open);
        transcript.hidden = false;
      }
      open.textContent = complete && !explaining ? text + '\n' : text;
      if (complete) {
        last = open;
        held = explaining;
        open = null;
      }
    }
    function explanationLine(text, complete) {
      if (open !== null) {
        open.remove();
        open = null;
      }
      if (note === null && gallery) {
        const lines = captionLines;
        const index = lines.push('') - 1;
        note = {set: value => { lines[index] = value; }};
      } else if (note === null) {
        const element = document.createElement('span');
        element.className = 'explanation';
        element.lang = 'en';
        transcript.append(element);
        note = {set: value => { element.dataset.text = value; }};
      }
      note.set(text);
      if (complete)
        note = null;
    }
    function isExplanation(text) {
      return explaining && text.startsWith(EXPLANATION);
    }
    // A line that may yet turn out to be an explanation is held back.
    function undecided() {
      return explaining && (line.length < EXPLANATION.length ? EXPLANATION.startsWith(line) : line.startsWith(EXPLANATION));
    }
    return {
      take(text) {
        let start = 0;
        for (let end; (end = text.indexOf('\n', start)) >= 0; start = end + 1) {
          const complete = line + text.slice(start, end);
          line = '';
          if (isExplanation(complete))
            explanationLine(complete.slice(EXPLANATION.length), true);
          else
            transcriptLine(complete, true);
        }
        line += text.slice(start);
        if (isExplanation(line))
          explanationLine(line.slice(EXPLANATION.length), false);
        else if (line !== '' && !undecided())
          transcriptLine(line, false);
      },
      // At a wait or the end, what has come is shown as it stands: no
      // explanation of a line already out follows it.
      settle() {
        if (isExplanation(line))
          explanationLine(line.slice(EXPLANATION.length), false);
        else if (line !== '')
          transcriptLine(line, false);
        else
          commit();
      },
    };
  })();
  const out = textStream(text => view.take(text));
  function settle() {
    out.flush();
    err.flush();
    view.settle();
  }

  // A copy of transcript text gives the exact output: the cues of wrapped
  // lines and the explanations are drawn by the style sheet, not text.
  document.addEventListener('copy', event => {
    const selection = document.getSelection();
    if (selection.rangeCount === 0 || selection.isCollapsed)
      return;
    const ranges = Array.from({length: selection.rangeCount}, (_, i) => selection.getRangeAt(i));
    if (!ranges.every(range => transcript.contains(range.commonAncestorContainer)))
      return;
    event.clipboardData.setData('text/plain', ranges.map(range => range.toString()).join(''));
    event.preventDefault();
  });

  // The waits. A wait is answered by a deliberate key pressed after it began:
  // a printable character, Space, Enter or Escape, without Control, Alt or
  // Meta and not held down since before. Every other key (Tab, a lone
  // modifier, a shortcut, the arrows, Page Up and Down, Home, End, function
  // keys) is the browser's, and a key typed in a field, a button or a link
  // belongs to it. Nothing runs while the page waits: the program awaits the
  // promise that the answer resolves.
  let answer = null;
  let began = 0;
  function waitForAnswer() {
    began = performance.now();
    return new Promise(resolve => {
      answer = resolve;
    });
  }
  function answerWait(event) {
    if (answer === null || event && event.timeStamp < began)
      return false;
    const resolve = answer;
    answer = null;
    setState('running', 'Running…');
    resolve();
    return true;
  }
  function deliberate(event) {
    if (event.ctrlKey || event.altKey || event.metaKey || event.repeat || event.isComposing)
      return false;
    return Array.from(event.key).length === 1 || event.key === 'Enter' || event.key === 'Escape';
  }
  const CONTROLS = 'input, button, select, textarea, a[href], summary, [contenteditable]';
  if (gallery) {
    // SDL's port would take every key of the document and cancel the mice
    // and touches on the canvas (a swipe over it would not scroll the page):
    // the page answers the gallery's waits itself, and the port listens to
    // nothing. The canvas takes keys while it has the focus.
    canvas.addEventListener('keydown', event => {
      if (deliberate(event) && answerWait(event))
        event.preventDefault();
    });
    canvas.addEventListener('click', event => answerWait(event));
    canvas.addEventListener = () => {};
    // SDL's port reads the canvas back at every lock: a context made for
    // that (taken before the port asks for its own, which is then this one).
    canvas.getContext('2d', {willReadFrequently: true});
  } else {
    document.addEventListener('keydown', event => {
      const control = event.target instanceof Element && event.target.closest(CONTROLS);
      if (deliberate(event) && !control && answerWait(event))
        event.preventDefault();
    });
  }
  proceed.addEventListener('click', event => answerWait(event));
  again.addEventListener('click', () => location.reload());

  // The address of this page with the page's own key set to a value, or
  // taken out (null); the instance stays the address's.
  function addressWith(key, value) {
    const next = new URLSearchParams(location.search);
    next.delete(key);
    if (value !== null)
      next.append(key, value);
    const search = next.toString();
    return location.pathname.split('/').pop() + (search ? '?' + search : '');
  }
  explainSwitch.checked = explaining;
  explainSwitch.addEventListener('change', () => location.assign(addressWith('explain', explainSwitch.checked ? '1' : null)));

  // One field of the instance form, from the program's own table: its name,
  // meaning and range as its label, holding the address's value for that
  // name exactly as typed (the first, if given twice), or the default. Every
  // field is a text field: the browser rewrites nothing, and submitting the
  // form loads this page with the fields in its address, for the program's
  // checks (novalidate).
  const inputs = new Map();
  // The label is in the site's language: the English meaning, not --help's.
  function addField(name, value, least, most, meaning, english) {
    const row = document.createElement('div');
    row.className = 'field';
    const label = document.createElement('label');
    const code = document.createElement('code');
    code.textContent = name;
    const text = document.createElement('span');
    text.textContent = english;
    label.append(code, ': ', text, ` (${least} … ${most})`);
    const input = document.createElement('input');
    input.type = 'text';
    input.id = 'field-' + name;
    input.name = name;
    input.dataset.least = String(least);
    input.dataset.most = String(most);
    if (least >= 0)
      input.inputMode = 'numeric';
    input.autocomplete = 'off';
    input.spellcheck = false;
    label.htmlFor = input.id;
    input.value = query.has(name) ? query.get(name) : String(value);
    row.append(label, ' ', input);
    fields.append(row);
    inputs.set(name, input);
    form.closest('section').hidden = false;
  }

  // A refusal stands beside the field at fault, which is marked and focused:
  // the field whose name begins what the message shows ("<program>: p = 12 :
  // ..." or "<program>: p=1 : ..."); a message about no one field stands
  // under the fields.
  function showRefusal() {
    const what = errorText.startsWith(program + ': ') ? errorText.slice(program.length + 2) : '';
    const name = Array.from(inputs.keys()).find(key => what.startsWith(key + ' = ') || what.startsWith(key + '='));
    const input = name === undefined ? null : inputs.get(name);
    const at = input ? input.parentElement : fields;
    at.append(errors);
    errors.classList.add('refusal');
    if (input) {
      input.setAttribute('aria-invalid', 'true');
      input.setAttribute('aria-describedby', 'errors');
      input.focus();
    }
    if (canvas)
      element('gallery').hidden = true;
  }

  // A gallery's pages: "page i of N" beside the canvas, which says in words
  // what it shows; with --explain the page's explanation as its caption. The
  // go-to control turns the pages up to the one asked for, or loads the page
  // again for an earlier one.
  let target = 0;
  let current = 0;
  let pageTotal = 0;
  const goto = element('goto');
  const gotoNote = element('goto-note');
  function gotoRefused(message) {
    gotoNote.textContent = message;
    gotoNote.hidden = false;
    goto.setAttribute('aria-invalid', 'true');
  }
  function pageAsked(text) {
    if (!/^[0-9]{1,6}$/.test(text) || Number(text) < 1 || Number(text) > pageTotal) {
      gotoRefused(`“${shown(text)}” is not a page of this gallery: its pages are 1 to ${pageTotal}.`);
      return 0;
    }
    gotoNote.hidden = true;
    goto.removeAttribute('aria-invalid');
    return Number(text);
  }
  if (gallery) {
    element('go').addEventListener('click', () => {
      if (pageTotal === 0)
        return;
      const asked = pageAsked(goto.value.trim());
      if (asked === 0) {
        goto.focus();
      } else if (asked > current && body.dataset.state !== 'done') {
        target = asked;
        answerWait();
      } else if (asked !== current || body.dataset.state === 'done') {
        location.assign(addressWith('page', String(asked)));
      } else {
        canvas.focus();
      }
    });
    goto.addEventListener('keydown', event => {
      if (event.key === 'Enter')
        element('go').click();
    });
    canvas.focus({preventScroll: true});
  }
  function galleryWait(page, pages, figures) {
    settle();
    const first = current === 0;
    current = page;
    pageTotal = pages;
    body.dataset.page = String(page);
    body.dataset.pages = String(pages);
    element('page-number').textContent = `page ${page} of ${pages}`;
    const count = figures === 1 ? '1 figure' : `${figures} figures`;
    element('figures').textContent = `, ${count}`;
    canvas.setAttribute('aria-label', `${program}${pairs.length ? ` (${instanceText})` : ''}, page ${page} of ${pages}: ${count}.`);
    const caption = element('caption');
    caption.textContent = captionLines.join(' ');
    caption.hidden = captionLines.length === 0;
    captionLines = [];
    goto.value = String(page);
    if (first && query.has('page'))
      target = pageAsked(query.get('page'));
    if (target > page)
      return Promise.resolve();
    target = 0;
    setState('waiting', page < pages
      ? `Page ${page} of ${pages} is on the canvas. Next page: a letter, Space, Enter or Escape on the picture, a click on it, or the Next page button.`
      : `Last page, ${page} of ${pages}, on the canvas: the next key, click or Next page ends the gallery.`);
    if (!first)
      canvas.focus({preventScroll: true});
    return waitForAnswer();
  }

  return {
    canvas: canvas || undefined,
    doNotCaptureKeyboard: true,
    arguments: programArguments,
    stdin: () => null,
    stdout: byte => out.put(byte),
    stderr: byte => err.put(byte),
    printErr: text => console.error(text),
    page: {
      parameter: addField,
      pause() {
        settle();
        setState('waiting', 'Waiting for a key: a letter, Space, Enter or Escape, or the Continue button.');
        return waitForAnswer();
      },
      galleryWait,
    },
    onExit(code) {
      out.end();
      err.end();
      view.settle();
      body.dataset.exit = String(code);
      answer = null;
      if (code === 2) {
        showRefusal();
        setState('done', 'Refused: ' + errors.textContent.trim());
      } else {
        setState('done', code === 0 ? 'Finished.' : `Finished with a failure (exit status ${code}): see the message above.`);
      }
      if (!transcript.hasChildNodes())
        transcript.hidden = true;
      again.hidden = false;
    },
    onAbort() {
      out.end();
      err.end();
      view.settle();
      answer = null;
      setState('aborted', 'Stopped on an error: the browser\'s console says which.');
      again.hidden = false;
    },
  };
})();
