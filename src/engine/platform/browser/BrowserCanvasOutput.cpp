#include "engine/platform/browser/BrowserCanvasOutput.h"

#include <emscripten.h>

EM_JS(int, zandrel_canvas_width, (), { return Module.canvas.width; });
EM_JS(int, zandrel_canvas_height, (), { return Module.canvas.height; });

// The picture is a view of the game's memory, made again only when the frame moved, changed
// size or the memory grew (which leaves old views empty). The canvas is opaque (the frames
// are), which spares the browser blending it over the page.
EM_JS(void, zandrel_canvas_show, (const void* pixels, int width, int height), {
    var out = Module.zandrelCanvasOutput;
    if (!out || out.buffer !== HEAPU8.buffer || out.pixels !== pixels || out.width !== width ||
        out.height !== height || out.canvas !== Module.canvas) {
        var context = out && out.canvas === Module.canvas ? out.context
                                                          : Module.canvas.getContext('2d', {alpha : false});
        if (!context) return;
        out = Module.zandrelCanvasOutput = {
            buffer : HEAPU8.buffer,
            pixels : pixels,
            width : width,
            height : height,
            canvas : Module.canvas,
            context : context,
            picture : new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height)
        };
    }
    out.context.putImageData(out.picture, 0, 0);
});

namespace engine {

void BrowserCanvasOutput::Size(int& width, int& height) const {
    width = zandrel_canvas_width();
    height = zandrel_canvas_height();
}

void BrowserCanvasOutput::Show(const std::uint32_t* pixels, int width, int height) {
    zandrel_canvas_show(pixels, width, height);
}

}  // namespace engine
