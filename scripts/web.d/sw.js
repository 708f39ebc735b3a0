// The offline copy of the game: every file of this build is kept on install, answers come from
// it first, and a new build replaces the old copy once it is complete.
const CACHE = 'zandrel-@VERSION@';
const FILES = @FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  // The cross-promotion service is online only: the game has its own offline paths for it.
  if (event.request.method !== 'GET' || url.origin !== self.location.origin || url.pathname.startsWith('/vOve/'))
    return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, {ignoreSearch: true}).then((kept) => kept || fetch(event.request))));
});

// A reminder tapped brings the game back: its open page if there is one, or a new one.
self.addEventListener('notificationclick', (event) => {
  if (event.notification.data && event.notification.data.autoCancel) event.notification.close();
  event.waitUntil(self.clients.matchAll({type: 'window', includeUncontrolled: true}).then((pages) => {
    const open = pages.find((page) => new URL(page.url).origin === self.location.origin);
    return open ? open.focus() : self.clients.openWindow('./');
  }));
});
