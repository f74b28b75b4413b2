// Keeps the page's own files, so that after the first visit it loads and runs with no
// network. The cache's name changes with every build; the old one goes when the new worker
// takes over.
'use strict';

const kCache = 'pc-zantor-@VERSION@';
const kFiles = @FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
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
