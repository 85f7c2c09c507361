// The page a program runs in: its standard output and error as text, its
// state, its instance form, the result at the top, and for a gallery its
// waits and the page on its canvas, as the page contract in the README
// describes. A console program runs in a Web Worker made from the page's own
// copy of its script, so that the page never stops answering while it
// computes; a gallery runs beside its canvas. The program's platform layer
// (page.cpp beside it) calls Module.page, and Emscripten's runtime the stream
// and exit hooks. Everything the program prints or the address holds is
// shown as text, never as markup.
'use strict';

// The Module of a console program inside its worker: the streams' bytes go
// to the page in messages, a message for at most SLICE ms of output, so that
// the transcript comes in as it is printed; the parameters, the explanation
// mark, the conditions, the run's times and the exit go as messages of their
// own. This function's text is the head of the worker's script.
function workerModule(programArguments) {
  'use strict';
  const SLICE = 40;
  const chunks = {out: [], err: []};
  let posted = performance.now();
  function post() {
    for (const stream of ['out', 'err']) {
      const parts = chunks[stream];
      if (parts.length > 0) {
        const bytes = new Uint8Array(parts.reduce((total, part) => total + part.length, 0));
        parts.reduce((at, part) => (bytes.set(part, at), at + part.length), 0);
        postMessage({stream, bytes}, [bytes.buffer]);
      }
      chunks[stream] = [];
    }
    posted = performance.now();
  }
  function put(stream, bytes) {
    chunks[stream].push(bytes);
    if (performance.now() - posted > SLICE)
      post();
  }
  // The runtime's devices for the streams hand the hooks below a byte at a
  // time; once it has opened them, each stream takes what the program writes
  // a buffer at a time (the runtime's memory as signed chars, read as bytes).
  function takeBuffers() {
    for (const [fd, stream] of [[1, 'out'], [2, 'err']]) {
      const file = FS.getStream(fd);
      file.stream_ops = {...file.stream_ops, write(_, buffer, offset, length) {
        put(stream, new Uint8Array(buffer.buffer, buffer.byteOffset + offset, length).slice());
        return length;
      }};
    }
  }
  // The times (from the epoch, in ms) at which the worker's script began,
  // main was called and the program ended: the page marks them.
  const now = () => performance.timeOrigin + performance.now();
  const timing = {worker: now()};
  return {
    arguments: programArguments,
    onRuntimeInitialized() {
      takeBuffers();
      timing.main = now();
    },
    stdin: () => null,
    stdout: byte => put('out', Uint8Array.of(byte & 0xff)),
    stderr: byte => put('err', Uint8Array.of(byte & 0xff)),
    printErr: text => console.error(text),
    page: {
      program: (prefix, conditions) => postMessage({program: {prefix, conditions}}),
      parameter: (...field) => postMessage({parameter: field}),
    },
    onExit(code) {
      timing.exit = now();
      post();
      postMessage({timing});
      postMessage({exit: code});
    },
    onAbort() {
      timing.exit = now();
      post();
      postMessage({timing});
      postMessage({abort: true});
    },
  };
}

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
  const canvas = element('screen');
  const notice = element('notice');

  // Control characters: C0, DEL and C1.
  const CONTROL = /[\u0000-\u001f\u007f-\u009f]/;
  // How an explanation line begins and the method's conditions in English,
  // as the program tells them (page_program).
  let explanationMark = null;
  let conditions = '';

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
  // A value too long to read at a glance, as its first characters (each
  // shown by EACH) and its length.
  const LONG = 24;
  function shortened(text, each = c => c) {
    const characters = Array.from(text);
    const head = characters.slice(0, characters.length <= LONG ? LONG : 16).map(each).join('');
    return characters.length <= LONG ? head : `${head}… (${characters.length} characters)`;
  }
  // What was typed with what the eye cannot see named: a blank as ␣, any
  // other character outside printable ASCII by its code point; the
  // shortening's own words stay as they are.
  function visible(text) {
    return shortened(text, c => c === ' ' ? '␣' : /[\x21-\x7e]/.test(c) ? c
      : `[U+${c.codePointAt(0).toString(16).toUpperCase().padStart(4, '0')}]`);
  }
  // A name and its value, kept together on one line.
  function pair(name, value) {
    const span = document.createElement('span');
    span.className = 'pair';
    span.textContent = `${shortened(shown(name))} = ${shortened(shown(value))}`;
    return span;
  }
  const instanceText = pairs.map(([name, value]) => `${shortened(shown(name))} = ${shortened(shown(value))}`).join(', ');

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
    const next = element('next');
    if (next)
      next.disabled = state !== 'waiting';
    performance.mark('state:' + state);
  }

  // The page names the instance it runs.
  if (pairs.length > 0) {
    heading.append(': ');
    pairs.forEach(([name, value], i) => heading.append(...(i > 0 ? [', '] : []), pair(name, value)));
    document.title = `${program}: ${instanceText}` + document.title.slice(program.length);
    element('description').textContent = `This page runs your own instance of ${program}: ${instanceText}.`;
    own.textContent = `Your own instance, ${instanceText}, goes through the same compiled checks and code as in a terminal. ` +
      'What follows describes the instance that the program runs by default, without values in the address.';
    own.hidden = false;
  }

  // The bytes of a stream, decoded as UTF-8 as they come (a character may
  // arrive in several pieces) and handed to show as text: in pieces from the
  // worker, or byte by byte from a gallery, whose page is brought up to date
  // once the running script gives control back.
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
      take(bytes) {
        show(decoder.decode(bytes, {stream: true}));
      },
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

  // A name, its sign and its value (or "(mod " and its modulus) kept on one
  // line: the whole of a short name or value; of a long one (a number of up
  // to 1000 digits) the HEAD characters next to the sign, the rest free to
  // wrap, so that it never runs past the screen's edge.
  const HEAD = 12;
  function together(into, name, sign, value, className) {
    const near = name.length > 2 * HEAD ? name.length - HEAD : 0;
    const far = value.length > 2 * HEAD ? HEAD : value.length;
    const span = document.createElement('span');
    span.className = className;
    span.textContent = name.slice(near) + sign + value.slice(0, far);
    into.append(name.slice(0, near), span, value.slice(far));
  }

  // An explanation as text, typeset: an exponent raised (b^e, b^(…), the
  // parentheses of a raised group dropped, as the raise shows the group),
  // "(mod n)" set apart. Its words stay the explanation's.
  function typeset(text, into) {
    let plain = '';
    const emit = () => {
      for (const [i, part] of plain.split(/(\(mod [^()]*\))/).entries()) {
        if (i % 2 === 0)
          into.append(part);
        else
          together(into, '', '(mod ', part.slice(5), 'mod');
      }
      plain = '';
    };
    for (let i = 0; i < text.length; ++i) {
      if (text[i] !== '^' || i + 1 === text.length) {
        plain += text[i];
        continue;
      }
      let exponent;
      if (text[i + 1] === '(') {
        let depth = 0;
        let end = i + 1;
        for (; end < text.length; ++end) {
          depth += text[end] === '(' ? 1 : text[end] === ')' ? -1 : 0;
          if (depth === 0)
            break;
        }
        if (end === text.length) {
          plain += text[i];
          continue;
        }
        exponent = text.slice(i + 2, end);
        i = end;
      } else {
        const match = /^[−-]?[0-9A-Za-z]+/.exec(text.slice(i + 1));
        if (match === null) {
          plain += text[i];
          continue;
        }
        exponent = match[0];
        i += match[0].length;
      }
      emit();
      const sup = document.createElement('sup');
      typeset(exponent, sup);
      into.append(sup);
    }
    emit();
  }

  // A complete transcript line, its names kept with their values
  // ("exp1=   44", "v = 5099"): its text stays exactly the program's.
  const PAIR = /([^\s=]+)(\s*=\s*)([^\s=]+)/g;
  function lineContent(into, text) {
    into.textContent = '';
    let at = 0;
    for (const match of text.matchAll(PAIR)) {
      into.append(text.slice(at, match.index));
      together(into, match[1], match[2], match[3], 'pair');
      at = match.index + match[0].length;
    }
    into.append(text.slice(at));
  }

  // Standard output, one element a line in the transcript, so that a long
  // line wraps with a hanging indent of its own; its text is exactly what the
  // program wrote. With --explain, the lines that begin with the
  // explanation's mark are no part of the transcript: taking them out, with
  // the line break that comes before each, gives back the transcript (as
  // lib/console/transcript.h writes them). So a transcript line's break is
  // held back until the next transcript line comes, or the program ends with
  // a line of its own. On a console page the explanation lines that follow a
  // line (one explanation wrapped onto several lines, or several) stand under
  // it as text in one element, its exact lines in data-text, their text
  // joined by blanks; after the first FIRST_LINES lines, the lines and their
  // explanations come in folded groups of GROUP_LINES. On a gallery page an
  // explanation joins the caption of the page being drawn.
  const FIRST_LINES = 24;
  const GROUP_LINES = 50;
  let captionLines = [];
  let lineCount = 0;
  const view = (() => {
    let line = '';       // the line being received
    let open = null;     // its element, once shown
    let last = null;     // the last complete transcript line's element
    let held = false;    // whether its line break is held back
    let note = null;     // the explanation being received, once shown
    let group = null;    // the folded group being filled: {box, summary, first}
    function commit() {
      if (held) {
        last.append('\n');
        held = false;
      }
    }
    function container() {
      if (!explaining || gallery || lineCount < FIRST_LINES)
        return transcript;
      if (group === null || lineCount - group.first >= GROUP_LINES) {
        const box = document.createElement('details');
        box.className = 'steps';
        const summary = document.createElement('summary');
        summary.className = 'explanation';
        summary.lang = 'en';
        box.append(summary);
        transcript.append(box);
        group = {box, summary, first: lineCount};
      }
      group.summary.textContent = `Lines ${group.first + 1} to ${lineCount + 1}, folded: open them to read their steps`;
      return group.box;
    }
    // A line complete, or still being received; broken: ended by a line
    // break (not by the end of the output).
    function transcriptLine(text, complete, broken = complete) {
      if (open === null) {
        commit();
        closeNote();
        open = document.createElement('span');
        open.className = 'line';
        container().append(open);
        transcript.hidden = false;
      }
      if (complete) {
        lineContent(open, broken && !explaining ? text + '\n' : text);
        last = open;
        held = broken && explaining;
        open = null;
        ++lineCount;
      } else {
        open.textContent = text;
      }
    }
    // An explanation line; the line break before it is its own, so that a
    // transcript line's held break waits for the break after it.
    function explanationLine(text, complete) {
      held = false;
      if (open !== null) {
        open.remove();
        open = null;
      }
      if (note === null && gallery) {
        const lines = captionLines;
        const index = lines.push('') - 1;
        note = {set: value => { lines[index] = value; }};
      } else if (note === null) {
        const box = document.createElement('span');
        box.className = 'explanation';
        box.lang = 'en';
        (last ? last.parentElement : transcript).append(box);
        const lines = [];
        let partial = false;
        note = {
          set(value, complete) {
            lines.splice(lines.length - (partial ? 1 : 0), 1, value);
            partial = !complete;
            box.dataset.text = lines.join('\n');
            box.textContent = '';
            typeset(lines.join(' '), box);
          },
        };
      }
      note.set(text, complete);
      if (complete && gallery)
        note = null;
    }
    function closeNote() {
      note = null;
    }
    function isExplanation(text) {
      return explaining && explanationMark !== null && text.startsWith(explanationMark);
    }
    // A line that may yet turn out to be an explanation is held back.
    function undecided() {
      const mark = explanationMark || '';
      return explaining && (line.length < mark.length ? mark.startsWith(line) : line.startsWith(mark));
    }
    return {
      take(text) {
        let start = 0;
        for (let end; (end = text.indexOf('\n', start)) >= 0; start = end + 1) {
          const complete = line + text.slice(start, end);
          line = '';
          if (isExplanation(complete)) {
            explanationLine(complete.slice(explanationMark.length), true);
            held = last !== null;
          } else
            transcriptLine(complete, true);
        }
        line += text.slice(start);
        if (isExplanation(line))
          explanationLine(line.slice(explanationMark.length), false);
        else if (line !== '' && !undecided())
          transcriptLine(line, false);
      },
      // At a wait, what has come is shown as it stands: no explanation of a
      // line already out follows it. At the end (final), the last line is
      // complete.
      settle(final) {
        if (isExplanation(line))
          explanationLine(line.slice(explanationMark.length), final);
        else if (line !== '')
          transcriptLine(line, final, false);
        else
          commit();
        if (final) {
          closeNote();
          line = '';
        }
      },
    };
  })();
  const out = textStream(text => view.take(text));
  function settle() {
    out.flush();
    err.flush();
    view.settle(false);
  }

  // The transcript's exact text: its lines' text, without the explanations.
  function transcriptText() {
    return Array.from(transcript.querySelectorAll('.line'), line => line.textContent).join('');
  }

  // A copy of transcript text gives the exact output: the cues of wrapped
  // lines are drawn by the style sheet, and the explanations are left out.
  document.addEventListener('copy', event => {
    const selection = document.getSelection();
    if (selection.rangeCount === 0 || selection.isCollapsed)
      return;
    const ranges = Array.from({length: selection.rangeCount}, (_, i) => selection.getRangeAt(i));
    if (!ranges.every(range => transcript.contains(range.commonAncestorContainer)))
      return;
    const text = ranges.map(range => {
      const part = range.cloneContents();
      part.querySelectorAll('.explanation').forEach(note => note.remove());
      return part.textContent;
    }).join('');
    event.clipboardData.setData('text/plain', text);
    event.preventDefault();
  });
  const copyButton = element('copy-transcript');
  if (copyButton) {
    copyButton.hidden = false;
    copyButton.addEventListener('click', () => copyText(transcriptText(), copyButton));
  }

  // The answer first: once the program has ended, its last line that is not
  // blank (the result the transcript leads to) stands in the summary at the
  // top of the page.
  function showResult() {
    const lines = transcriptText().split('\n').filter(text => text.trim() !== '');
    if (lines.length === 0)
      return;
    const result = element('result');
    lineContent(result, lines[lines.length - 1].trim());
    element('answer').hidden = false;
  }

  // With --explain, the method in a few sentences comes first, from the
  // program's about text.
  if (explaining && !gallery) {
    const method = element('method');
    typeset(element('about-text').textContent, method);
    method.parentElement.hidden = false;
    transcript.classList.add('explained');
  }

  // The waits of a gallery. A wait is answered by a deliberate key pressed
  // after it began: a printable character, Space, Enter or Escape, without
  // Control, Alt or Meta and not held down since before. Every other key
  // (Tab, a lone modifier, a shortcut, the arrows, Page Up and Down, Home,
  // End, function keys) is the browser's, and a key typed in a field, a
  // button or a link belongs to it. Nothing runs while the page waits: the
  // program awaits the promise that the answer resolves.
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
    element('next').addEventListener('click', event => answerWait(event));
    // Shown smaller than its pixels, the canvas is smoothed, so that every
    // line keeps its ink at any pixel ratio; shown at its size or larger, it
    // stays pixelated. The pixels themselves do not change.
    const sized = new ResizeObserver(entries => {
      const box = entries[0].devicePixelContentBoxSize;
      const shownWidth = box ? box[0].inlineSize : canvas.clientWidth * devicePixelRatio;
      canvas.classList.toggle('reduced', shownWidth < canvas.width);
    });
    try {
      sized.observe(canvas, {box: 'device-pixel-content-box'});
    } catch (e) {
      sized.observe(canvas);  // a browser that cannot count device pixels: its CSS pixels times the ratio
    }
  }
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
  // The switch runs the instance in the fields, explained or not.
  explainSwitch.checked = explaining;
  explainSwitch.addEventListener('change', () => form.requestSubmit());

  // One field of the instance form, from the program's own table: its name,
  // meaning and range as its label, holding the address's value for that
  // name exactly as typed (the first, if given twice), or the default. Every
  // field is a text field: the browser rewrites nothing, and submitting the
  // form loads this page with the fields in its address, for the program's
  // checks (novalidate).
  const inputs = new Map();
  const meanings = new Map();
  // The label is in the site's language: the English meaning, not --help's.
  function addField(name, value, least, most, meaning, english) {
    const row = document.createElement('div');
    row.className = 'field';
    const label = document.createElement('label');
    const code = document.createElement('code');
    code.textContent = name;
    const text = document.createElement('span');
    text.textContent = english;
    // A parameter written as an integer expression has no range to show.
    const expression = least === 'expression';
    label.append(code, ': ', text, expression ? ' (an integer expression)' : ` (${least} … ${most})`);
    const input = document.createElement('input');
    input.type = 'text';
    input.id = 'field-' + name;
    input.name = name;
    input.dataset.least = least;
    input.dataset.most = most;
    if (!expression && Number(least) >= 0)
      input.inputMode = 'numeric';
    input.autocomplete = 'off';
    input.spellcheck = false;
    label.htmlFor = input.id;
    input.value = query.has(name) ? query.get(name) : value;
    row.append(label, ' ', input);
    fields.append(row);
    inputs.set(name, input);
    meanings.set(name, english);
    form.closest('section').hidden = false;
  }
  function setProgram(prefix, programConditions) {
    explanationMark = prefix;
    conditions = programConditions;
  }

  // What a refusal means, in English: the range of the value at fault (a
  // value too long for its field is too large, or too small), the characters
  // that make a value (those typed that are none, named visibly), or the
  // method's conditions; for no one field, the parameters and conditions. A
  // parameter written as an integer expression has no range ("expression"
  // for its least and most): the method's conditions say how it is written
  // and what it must be, and the program's own message names the fault.
  const isExpression = input => input.dataset.least === 'expression';
  function englishRefusal(name) {
    const all = Array.from(inputs.values());
    const ranged = all.filter(input => !isExpression(input))
      .map(input => `${input.name} from ${input.dataset.least} to ${input.dataset.most}`);
    const written = all.filter(isExpression).map(input => input.name);
    const kinds = [];
    if (ranged.length)
      kinds.push(`whole numbers, ${ranged.join(', ')}`);
    if (written.length)
      kinds.push(`integer expressions, ${written.join(' and ')}`);
    const rules = `The values are ${kinds.join(', and ')}; the method needs ${conditions}.`;
    if (name === undefined) {
      const unknown = pairs.find(([key]) => !inputs.has(key));
      const names = Array.from(inputs.keys()).join(', ');
      if (unknown)
        return `“${visible(shown(unknown[0]))}” names no parameter of ${program}, whose parameters are ${names}. ${rules}`;
      return rules;
    }
    const input = inputs.get(name);
    const given = pairs.filter(([key]) => key === name);
    if (given.length > 1)
      return `${name} is given ${given.length === 2 ? 'twice' : `${given.length} times`}; it takes one value. ${rules}`;
    const value = given.length ? given[0][1] : input.value;
    if (isExpression(input))
      return `${name} = “${visible(shown(value))}” is refused (the program's message names the fault): ` +
        `${name}, ${meanings.get(name)}, is an integer expression, and the method needs ${conditions}.`;
    const range = `${name}, ${meanings.get(name)}, is a whole number from ${input.dataset.least} to ${input.dataset.most}`;
    if (/^-?[0-9]+$/.test(value)) {
      const number = BigInt(value);
      if (number > BigInt(input.dataset.most))
        return `${name} = ${visible(value)} is too large: ${range}.`;
      if (number < BigInt(input.dataset.least))
        return `${name} = ${visible(value)} is too small: ${range}.`;
      return `${name} = ${visible(value)} breaks a condition of the method, which needs ${conditions}.`;
    }
    return `${name} = “${visible(shown(value))}” is not a whole number written in the digits 0 to 9` +
      ` (with a minus sign first for a negative one): ${range}.`;
  }

  // A refusal stands beside the field at fault, which is marked and focused:
  // the field whose name begins what the message shows ("<program>: p = 12 :
  // ..." or "<program>: p=1 : ..."); a message about no one field stands
  // under the fields. Its meaning in English follows it.
  function showRefusal() {
    const what = errorText.startsWith(program + ': ') ? errorText.slice(program.length + 2) : '';
    const name = Array.from(inputs.keys()).find(key => what.startsWith(key + ' = ') || what.startsWith(key + '='));
    const input = name === undefined ? null : inputs.get(name);
    const at = input ? input.parentElement : fields;
    const english = element('refusal');
    english.textContent = englishRefusal(name);
    english.hidden = false;
    at.append(errors, english);
    errors.classList.add('refusal');
    if (input) {
      input.setAttribute('aria-invalid', 'true');
      input.setAttribute('aria-describedby', 'errors refusal');
      input.focus();
    }
    if (canvas)
      element('gallery').hidden = true;
    return english.textContent;
  }

  function ended(code) {
    body.dataset.exit = String(code);
    answer = null;
    if (code === 2) {
      const english = showRefusal();
      setState('done', `Refused: ${errors.textContent.trim()} ${english}`);
    } else {
      showResult();
      setState('done', code === 0 ? 'Finished.' : `Finished with a failure (exit status ${code}): see the message above.`);
    }
    if (transcriptText() === '')
      transcript.hidden = true;
    again.hidden = false;
  }
  function aborted() {
    answer = null;
    setState('aborted', 'Stopped on an error: the browser\'s console says which.');
    again.hidden = false;
  }

  // A gallery's pages: "page i of N" beside the canvas, which says in words
  // what it shows; with --explain the page's explanation as its caption. The
  // go-to control turns the pages up to the one asked for, or loads the page
  // again for an earlier one. Once a page has been turned or asked for, the
  // address names it (page=N), so that it can be linked.
  let target = 0;
  let current = 0;
  let pageTotal = 0;
  const goto = element('goto');
  const gotoNote = element('goto-note');
  function pageAsked(text, note) {
    if (!/^[0-9]{1,6}$/.test(text) || Number(text) < 1 || Number(text) > pageTotal) {
      note.textContent = `“${visible(shown(text))}” is not a page of this gallery: its pages are 1 to ${pageTotal}.`;
      note.hidden = false;
      goto.setAttribute('aria-invalid', 'true');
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
      const asked = pageAsked(goto.value.trim(), gotoNote);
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
      target = pageAsked(query.get('page'), notice);
    if (target > page)
      return Promise.resolve();
    target = 0;
    if (!first || query.has('page'))
      history.replaceState(null, '', addressWith('page', String(page)));
    setState('waiting', page < pages
      ? `Page ${page} of ${pages} is on the canvas. Next page: a letter, Space, Enter or Escape on the picture, a click on it, or the Next page button.`
      : `Last page, ${page} of ${pages}, on the canvas: the next key, click or Next page ends the gallery.`);
    if (!first)
      canvas.focus({preventScroll: true});
    return waitForAnswer();
  }

  // A console program in its worker. Its messages are taken in turn, in
  // slices of at most SLICE ms, so that the page stays responsive however
  // much the program prints; a run past BUSY ms says how far it has come.
  function runInWorker() {
    const SLICE = 12;
    const PIECE = 2048;
    const BUSY = 500;  // ms from the page's start
    let told = 0;
    const queue = [];
    let scheduled = false;
    const source = element('program').textContent;
    const url = URL.createObjectURL(new Blob([`var Module = (${workerModule})(${JSON.stringify(programArguments)});\n`,
      source], {type: 'text/javascript'}));
    const worker = new Worker(url);
    // The status says how far the run has come (the first time, with a
    // performance mark "busy").
    function working() {
      if (told === 0)
        performance.mark('busy');
      told = performance.now();
      status.textContent = `Working: ${lineCount} lines so far…`;
    }
    function take(message) {
      if (message.program) {
        setProgram(message.program.prefix, message.program.conditions);
      } else if (message.parameter) {
        addField(...message.parameter);
      } else if (message.timing) {
        // The worker's times as marks of the page: worker:worker, main:worker
        // and exit:worker.
        for (const [name, time] of Object.entries(message.timing))
          performance.mark(`${name}:worker`, {startTime: time - performance.timeOrigin});
      } else if (message.exit !== undefined) {
        out.end();
        err.end();
        view.settle(true);
        worker.terminate();
        ended(message.exit);
      } else if (message.abort) {
        out.end();
        err.end();
        view.settle(true);
        worker.terminate();
        aborted();
      }
    }
    function pump() {
      scheduled = false;
      const start = performance.now();
      try {
        while (queue.length > 0 && performance.now() - start < SLICE) {
          const message = queue[0];
          if (message.stream) {
            const at = message.at || 0;
            (message.stream === 'out' ? out : err).take(message.bytes.subarray(at, at + PIECE));
            message.at = at + PIECE;
            if (message.at >= message.bytes.length)
              queue.shift();
          } else {
            queue.shift();
            take(message);
          }
        }
      } catch (error) {
        // A fault of the page's own while it shows the run ends the run as
        // stopped on an error, never as a page left "running".
        console.error(error);
        queue.length = 0;
        worker.terminate();
        aborted();
        return;
      }
      const now = performance.now();
      if (body.dataset.state === 'running' && now > BUSY && now - told > BUSY)
        working();
      if (queue.length > 0)
        schedule();
    }
    function schedule() {
      if (!scheduled) {
        scheduled = true;
        setTimeout(pump, 0);
      }
    }
    worker.onmessage = event => {
      URL.revokeObjectURL(url);
      queue.push(event.data);
      schedule();
    };
    worker.onerror = event => {
      console.error(event.message);
      queue.push({abort: true});
      schedule();
    };
    setTimeout(() => {
      if (body.dataset.state === 'running')
        working();
    }, Math.max(0, BUSY - performance.now()));
  }

  // The program's script, text after this one, is there once the document
  // is parsed.
  if (!gallery) {
    document.addEventListener('DOMContentLoaded', runInWorker);
    return undefined;
  }
  return {
    canvas,
    doNotCaptureKeyboard: true,
    arguments: programArguments,
    stdin: () => null,
    stdout: byte => out.put(byte),
    stderr: byte => err.put(byte),
    printErr: text => console.error(text),
    page: {
      program: setProgram,
      parameter: addField,
      galleryWait,
    },
    onExit(code) {
      out.end();
      err.end();
      view.settle(true);
      ended(code);
    },
    onAbort() {
      out.end();
      err.end();
      view.settle(true);
      aborted();
    },
  };
})();
