// The page a program runs in: its standard output and error as text, its
// state and, for a gallery, the page on its canvas, as the page contract in
// the README describes; the program's platform layer (page.cpp beside it) calls
// Module.page, and Emscripten's runtime the stream and exit hooks below.
'use strict';

var Module = (function () {
  const body = document.body;
  const transcript = document.getElementById('transcript');
  const errors = document.getElementById('errors');
  const status = document.getElementById('status');
  const again = document.getElementById('again');
  const proceed = document.getElementById('continue');
  const canvas = document.getElementById('screen');
  const pageNumber = document.getElementById('page-number');
  const pageCount = Number(body.dataset.pages);
  const form = document.getElementById('instance');
  const fields = document.getElementById('fields');
  // A console page's address names its instance (name.html?a=10&p=13): each
  // pair is handed to the program as the argument "name=value", which the
  // program checks like any argument typed in a terminal.
  const query = new URLSearchParams(location.search);
  // SDL's port reads the canvas back at every lock: a context made for that
  // (taken before the port asks for its own, which is then this one).
  if (canvas)
    canvas.getContext('2d', {willReadFrequently: true});

  // The bytes of a stream, decoded as UTF-8 as they come (a character may
  // arrive in several writes) and shown as text, never as markup. The element
  // is brought up to date once the running script gives control back, before
  // anything else on the page can look at it.
  function textStream(element) {
    const decoder = new TextDecoder('utf-8');
    let pending = [];
    let text = '';
    let scheduled = false;
    function show() {
      scheduled = false;
      text += decoder.decode(Uint8Array.from(pending), {stream: true});
      pending = [];
      element.textContent = text;
      element.hidden = element.hidden && text === '';
    }
    return {
      put(byte) {
        pending.push(byte & 0xff);  // the runtime hands bytes as signed chars
        if (!scheduled) {
          scheduled = true;
          queueMicrotask(show);
        }
      },
      end() {
        show();
        text += decoder.decode();
        element.textContent = text;
      },
    };
  }
  const out = textStream(transcript);
  const err = textStream(errors);

  function setState(state, message) {
    body.dataset.state = state;
    status.textContent = message;
    if (proceed)
      proceed.disabled = state !== 'waiting';
    performance.mark('state:' + state);
  }

  // A console program's pause ends on any key but a lone modifier (Control
  // alone, as when copying the transcript, is not a key press) or one typed in
  // the instance form, or on the button.
  let keyPending = false;
  if (proceed) {
    const modifiers = ['Shift', 'Control', 'Alt', 'Meta', 'AltGraph', 'CapsLock'];
    document.addEventListener('keydown', event => {
      if (body.dataset.state === 'waiting' && !modifiers.includes(event.key) && !form.contains(event.target))
        keyPending = true;
    });
    proceed.addEventListener('click', () => {
      keyPending = true;
    });
  }
  again.addEventListener('click', () => location.reload());

  // One field of the instance form, from the program's own table: its name,
  // meaning and range as text, holding the address's value for that name as
  // typed, or the default. A number field holds only what reads as a number:
  // another value is kept as typed in a text field, beside the program's
  // message about it. Submitting the form loads this page with the fields in
  // its address; the browser leaves every value to the program's checks
  // (novalidate).
  function addField(name, value, least, most, meaning) {
    const label = document.createElement('label');
    const code = document.createElement('code');
    code.textContent = name;
    const text = document.createElement('span');
    text.textContent = `: ${meaning} (${least} … ${most}) `;
    const input = document.createElement('input');
    input.type = 'number';
    input.name = name;
    input.min = String(least);
    input.max = String(most);
    input.step = '1';
    const typed = query.has(name) ? query.get(name) : String(value);
    input.value = typed;
    if (input.value !== typed) {
      input.type = 'text';
      input.value = typed;
    }
    label.append(code, text, input);
    fields.append(label);
    form.hidden = false;
  }

  return {
    canvas: canvas || undefined,
    arguments: form ? Array.from(query, ([name, value]) => `${name}=${value}`) : [],
    stdin: () => null,
    stdout: byte => out.put(byte),
    stderr: byte => err.put(byte),
    printErr: text => console.error(text),
    page: {
      parameter: addField,
      running() {
        setState('running', 'Running…');
      },
      waiting(page) {
        if (page === 0) {
          setState('waiting', 'The program waits for a key: press any key, or Continue.');
          return;
        }
        body.dataset.page = String(page);
        pageNumber.textContent = `page ${page} / ${pageCount}`;
        setState('waiting', page < pageCount ? 'Press a key, or click the picture, for the next page.'
                                             : 'Last page: press a key, or click the picture, to end the program.');
      },
      takeKey() {
        const taken = keyPending;
        keyPending = false;
        return taken;
      },
    },
    onExit(code) {
      out.end();
      err.end();
      body.dataset.exit = String(code);
      setState('done', code === 2 ? 'The program refused this instance (exit status 2): see its message below.'
                                  : `The program has ended, exit status ${code}.`);
      again.hidden = false;
    },
    onAbort() {
      out.end();
      err.end();
      setState('aborted', 'The program stopped on an error (see the browser console).');
      again.hidden = false;
    },
  };
})();
