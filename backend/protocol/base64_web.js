// The browser side of base64_web.cpp: the page's own btoa and atob.
mergeInto(LibraryManager.library, {
  // Writes the base64 of `length` bytes at `bytes` to `out` (room for the whole text).
  handhold_base64_encode: function(bytes, length, out) {
    let binary = '';
    for (let i = 0; i < length; i += 8192) {
      binary += String.fromCharCode.apply(null, HEAPU8.subarray(bytes + i, bytes + Math.min(length, i + 8192)));
    }
    const text = btoa(binary);
    for (let i = 0; i < text.length; ++i) HEAPU8[out + i] = text.charCodeAt(i);
    return text.length;
  },
  // Writes the bytes of `length` characters of base64 at `text` to `out`; -1 when it is not base64.
  handhold_base64_decode: function(text, length, out) {
    let binary;
    try {
      binary = atob(String.fromCharCode.apply(null, HEAPU8.subarray(text, text + length)));
    } catch (error) {
      return -1;
    }
    for (let i = 0; i < binary.length; ++i) HEAPU8[out + i] = binary.charCodeAt(i);
    return binary.length;
  },
});
