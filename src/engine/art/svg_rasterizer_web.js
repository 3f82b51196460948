// The browser side of svg_rasterizer_web.cpp: every SVG picture the game adds is decoded once by
// the browser's own renderer, then drawn on a canvas at each size asked for.
mergeInto(LibraryManager.library, {
  // (Set up when the page starts: a Map written here would not survive emscripten's copy.)
  $handholdPictures: {},
  $handholdPictures__postset:
      'handholdPictures = {byText: new Map(), byId: [null], pending: 0, canvas: null};',

  // Starts decoding `svg` unless it is known. Its natural size comes from its root element, as
  // librsvg reads it: width and height, else the viewBox.
  handhold_picture_prepare__deps: ['$handholdPictures'],
  handhold_picture_prepare: function(text, length) {
    const art = handholdPictures;
    const svg = UTF8ToString(text, length);
    if (art.byText.has(svg)) return;
    const picture = {id: art.byId.length, image: null, width: 0, height: 0, failed: false};
    art.byId.push(picture);
    art.byText.set(svg, picture);
    const root = new DOMParser().parseFromString(svg, 'image/svg+xml').documentElement;
    picture.width = parseFloat(root.getAttribute('width'));
    picture.height = parseFloat(root.getAttribute('height'));
    if (!(picture.width > 0 && picture.height > 0)) {
      const box = (root.getAttribute('viewBox') || '').trim().split(/[\s,]+/).map(parseFloat);
      picture.width = box[2];
      picture.height = box[3];
    }
    if (root.nodeName !== 'svg' || !(picture.width > 0 && picture.height > 0)) {
      picture.failed = true;
      return;
    }
    art.pending++;
    const url = URL.createObjectURL(new Blob([svg], {type: 'image/svg+xml'}));
    const image = new Image();
    image.src = url;
    image.decode()
        .then(function() { picture.image = image; })
        .catch(function() { picture.failed = true; })
        .finally(function() {
          art.pending--;
          URL.revokeObjectURL(url);
        });
  },

  // The picture's id with its natural size in size[0..1]; 0 when unknown, undecoded or failed.
  handhold_picture_open__deps: ['$handholdPictures'],
  handhold_picture_open: function(text, length, size) {
    const picture = handholdPictures.byText.get(UTF8ToString(text, length));
    if (!picture || picture.failed || !picture.image) return 0;
    HEAPF64[size >> 3] = picture.width;
    HEAPF64[(size >> 3) + 1] = picture.height;
    return picture.id;
  },

  // Draws picture `id` stretched over width x height pixels into `out`, straight RGBA.
  handhold_picture_draw__deps: ['$handholdPictures'],
  handhold_picture_draw: function(id, width, height, out) {
    const art = handholdPictures;
    const picture = art.byId[id];
    if (!picture || !picture.image) return 0;
    if (!art.canvas) art.canvas = document.createElement('canvas');
    art.canvas.width = width;
    art.canvas.height = height;
    const context = art.canvas.getContext('2d', {willReadFrequently: true});
    context.clearRect(0, 0, width, height);
    context.drawImage(picture.image, 0, 0, width, height);
    HEAPU8.set(context.getImageData(0, 0, width, height).data, out);
    return 1;
  },

  handhold_pictures_pending__deps: ['$handholdPictures'],
  handhold_pictures_pending: function() { return handholdPictures.pending; },
});
