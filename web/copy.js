// A button that copies a text: the page's address (the button copy-link, on
// every page of the site), or, from page.js, a program's transcript. The
// button then says that it has copied, for a moment.
'use strict';

function copyText(text, button) {
  const label = button.textContent;
  const said = word => {
    button.textContent = word;
    setTimeout(() => { button.textContent = label; }, 2000);
  };
  const copied = navigator.clipboard && navigator.clipboard.writeText
    ? navigator.clipboard.writeText(text) : Promise.reject(new Error('no clipboard'));
  copied.then(() => said('Copied'), () => said('Not copied: select the text and copy it'));
}

(function () {
  const button = document.getElementById('copy-link');
  button.hidden = false;
  button.addEventListener('click', () => copyText(location.href, button));
})();
