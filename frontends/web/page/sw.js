// Keeps the page's own files, so that after the first visit it loads and runs with no
// network. Each build has a cache of its own, named after its contents: the files of one
// build are served together, never a script of one with the module of another. A new build
// is fetched from the server itself (not the browser's HTTP cache, which may still hold the
// old files as fresh), checked file by file, and takes over once it is whole: the next load
// runs it.
'use strict';

const kCache = 'pc-zantor-@VERSION@';
// Every file of the build, with the SHA-256 of its bytes.
const kFiles = @FILES@;

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (byte) => byte.toString(16).padStart(2, '0')).join('');
}

async function fetchChecked(cache, url, hash) {
  const response = await fetch(new Request(url, { cache: 'reload', credentials: 'same-origin' }));
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  const digest = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
  // A file of another build (the server half-way through an update): this one waits.
  if (digest !== hash) throw new Error(`${url} is not of this build`);
  await cache.put(url, response);
}

async function install() {
  const cache = await caches.open(kCache);
  try {
    await Promise.all(Object.entries(kFiles).map(([url, hash]) => fetchChecked(cache, url, hash)));
  } catch (error) {
    await caches.delete(kCache);
    throw error;
  }
}

self.addEventListener('install', (event) => {
  event.waitUntil(install().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
      .then((names) => Promise.all(names.filter((name) => name !== kCache).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(kCache).then((cache) =>
      cache.match(request, { ignoreSearch: true }).then((kept) => kept || fetch(request))));
});
