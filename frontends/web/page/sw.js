// Keeps the page's own files, so that after the first visit it loads and runs with no
// network. Each build has a cache of its own, named after its contents: the files of one
// build are served together, never a script of one with the module of another. A new build
// is checked file by file and takes over once it is whole: the next load runs it.
//
// Every file but the page is named after its bytes, so the copy the browser's HTTP cache
// holds (the page has just loaded most of them) is the right one, and is taken without
// asking the server again. Only the page keeps its name from build to build: the HTTP cache
// may still hold an older one, and then the page is fetched from the server itself.
'use strict';

const kCache = 'pc-zantor-@VERSION@';
// Every file of the build, with the SHA-256 of its bytes (the first 16 hex digits of it).
const kFiles = @FILES@;

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (byte) => byte.toString(16).padStart(2, '0')).join('');
}

const kPage = './';
// The page is asked for by either name; it is fetched once and kept under both.
const kPageNames = [kPage, 'index.html'];

// The response when it holds the bytes of this build's file, or null.
async function checked(url, hash, mode) {
  const response = await fetch(new Request(url, { cache: mode, credentials: 'same-origin' }));
  if (!response.ok) return null;
  const digest = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
  return digest.startsWith(hash) ? response : null;
}

// From the HTTP cache when it holds the right bytes, else from the server itself: for the page
// when the cache holds an older one, for any other file only when a server once sent wrong
// bytes under its name (which the cache would otherwise give for ever).
async function fetchChecked(cache, url, hash) {
  const response = await checked(url, hash, 'force-cache') || await checked(url, hash, 'reload');
  // A file of another build (the server half-way through an update): this one waits.
  if (!response) throw new Error(`${url} is not of this build`);
  if (url !== kPage) return cache.put(url, response);
  return Promise.all(kPageNames.map((name) => cache.put(name, response.clone())));
}

async function install() {
  const cache = await caches.open(kCache);
  try {
    const files = Object.entries(kFiles).filter(([url]) => url === kPage || !kPageNames.includes(url));
    await Promise.all(files.map(([url, hash]) => fetchChecked(cache, url, hash)));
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
