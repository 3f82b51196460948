// The browser side of fetch_transport_web.cpp: POSTs one request with fetch() and hands the
// answer back by id, status 0 with the reason when no answer came (no network, refused, no CORS
// permission, timed out).
mergeInto(LibraryManager.library, {
  handhold_fetch_post: function(id, url, ticket, body, timeoutMs) {
    const headers = {'Content-Type': 'application/json'};
    const bearer = UTF8ToString(ticket);
    if (bearer) headers['Authorization'] = 'Bearer ' + bearer;
    const abort = new AbortController();
    const timer = setTimeout(function() { abort.abort(); }, timeoutMs);
    const answer = function(status, text) {
      clearTimeout(timer);
      const bytes = lengthBytesUTF8(text) + 1;
      const pointer = _malloc(bytes);
      stringToUTF8(text, pointer, bytes);
      Module['_handhold_fetch_answered'](id, status, pointer);
      _free(pointer);
    };
    fetch(UTF8ToString(url), {
      method: 'POST',
      headers: headers,
      body: UTF8ToString(body),
      signal: abort.signal,
      cache: 'no-store',
    })
        .then(function(response) {
          return response.text().then(function(text) { answer(response.status, text); });
        })
        .catch(function(error) { answer(0, abort.signal.aborted ? 'timed out' : String(error)); });
  },

  handhold_page_origin: function() {
    const origin = location.origin;
    const bytes = lengthBytesUTF8(origin) + 1;
    const pointer = _malloc(bytes);
    stringToUTF8(origin, pointer, bytes);
    return pointer;
  },
});
