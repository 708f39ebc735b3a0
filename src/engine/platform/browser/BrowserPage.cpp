#include "engine/platform/browser/BrowserPage.h"

#include <emscripten.h>

#include <cstdlib>
#include <sstream>

EM_JS(void, zandrel_page_install, (), {
    var page = Module.zandrelPage = {back : 0, hidden : document.hidden};
    // A history entry of our own stands between the game and the page before it: the back
    // gesture pops it, the game hears its back key, and the entry goes back for the next one.
    history.pushState({zandrel : true}, "");
    page.onPop = function() {
        page.back++;
        history.pushState({zandrel : true}, "");
    };
    window.addEventListener('popstate', page.onPop);
    document.addEventListener('visibilitychange', function() {
        page.hidden = document.hidden;
        if (Module._zandrel_page_visibility) Module._zandrel_page_visibility(page.hidden ? 1 : 0);
        // Music stops with the page: the sound output itself sleeps until the page shows again.
        var audio = Module.SDL2 && Module.SDL2.audioContext;
        if (audio) page.hidden ? audio.suspend() : audio.resume();
    });
    window.addEventListener('pagehide', function() {
        if (Module._zandrel_page_visibility) Module._zandrel_page_visibility(1);
    });
});

EM_JS(int, zandrel_page_width, (), { return Module.zandrelLayout ? Module.zandrelLayout().width : 540; });
EM_JS(int, zandrel_page_height, (), { return Module.zandrelLayout ? Module.zandrelLayout().height : 960; });
EM_JS(double, zandrel_page_pixel_ratio, (), { return window.devicePixelRatio > 0 ? window.devicePixelRatio : 1; });
// WebGL that the browser runs on a software emulation of the GPU (SwiftShader, llvmpipe): it
// reads every frame back for the compositor, on the page's thread, and reaches no more than the
// game's own software drawing does. A browser that hides the GPU's name is taken at its word.
EM_JS(int, zandrel_page_emulated_gpu, (), {
    var gl = document.createElement('canvas').getContext('webgl');
    if (!gl) return 0;
    var info = gl.getExtension('WEBGL_debug_renderer_info');
    var name = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : "";
    var lose = gl.getExtension('WEBGL_lose_context');
    if (lose) lose.loseContext();
    return /swiftshader|llvmpipe|softpipe|software/i.test(name) ? 1 : 0;
});
// What a benchmark may pin before the page loads (window.zandrelDrawing), to set the page's
// own way of drawing beside others: 1 WebGL, 2 software, 0 the page's choice.
EM_JS(int, zandrel_page_pinned_path, (), {
    var pinned = window.zandrelDrawing && window.zandrelDrawing.path;
    return pinned === 'webgl' ? 1 : pinned === 'software' ? 2 : 0;
});
EM_JS(int, zandrel_page_pinned_sharp, (), { return window.zandrelDrawing && window.zandrelDrawing.sharp ? 1 : 0; });
EM_JS(int, zandrel_page_hidden, (), { return document.hidden ? 1 : 0; });
EM_JS(int, zandrel_page_online, (), { return navigator.onLine ? 1 : 0; });
EM_JS(int, zandrel_page_notifications_refused, (), {
    return typeof Notification !== 'undefined' && Notification.permission === 'denied' ? 1 : 0;
});

EM_JS(int, zandrel_page_take_back, (), {
    var page = Module.zandrelPage;
    if (!page || page.back == 0) return 0;
    page.back--;
    return 1;
});

EM_JS(char*, zandrel_page_query, (), {
    var text = location.search.length > 1 ? location.search.substring(1) : "";
    var bytes = lengthBytesUTF8(text) + 1;
    var copy = _malloc(bytes);
    stringToUTF8(text, copy, bytes);
    return copy;
});

EM_JS(int, zandrel_page_open, (const char* url), {
    // With noopener the browser hands back null even when it opened the tab: nothing to read.
    window.open(UTF8ToString(url), '_blank', 'noopener');
    return 1;
});

EM_JS(int, zandrel_page_copy, (const char* text), {
    if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
    navigator.clipboard.writeText(UTF8ToString(text)).catch(function(error) {
        console.warn('zandrel: the clipboard refused the text: ' + error);
    });
    return 1;
});

EM_JS(void, zandrel_page_note_frame_cost, (double milliseconds), {
    var costs = Module.zandrelFrameCosts || (Module.zandrelFrameCosts = []);
    if (costs.length >= 4096) costs.shift();
    costs.push(milliseconds);
});

EM_JS(void, zandrel_page_first_frame, (), {
    performance.mark('zandrel-first-frame');
    if (Module.zandrelFirstFrame) Module.zandrelFirstFrame();
});

EM_JS(void, zandrel_page_leave, (), {
    var page = Module.zandrelPage;
    if (page) window.removeEventListener('popstate', page.onPop);
    if (Module.zandrelShowClosed) Module.zandrelShowClosed();
    // Past our own entry and the page's: where the player came from, if anywhere.
    if (history.length > 2) history.go(-2);
});

namespace engine {
namespace {

// "a=1&b" into --a 1 --b, undoing the address's escapes.
std::string Unescape(const std::string& text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            plain += ' ';
        } else if (text[i] == '%' && i + 2 < text.size()) {
            plain += static_cast<char>(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

}  // namespace

void BrowserPage::Install() {
    zandrel_page_install();
}

void BrowserPage::CanvasSize(int& width, int& height) {
    width = zandrel_page_width();
    height = zandrel_page_height();
}

double BrowserPage::PixelRatio() {
    return zandrel_page_pixel_ratio();
}

bool BrowserPage::DrawsInSoftware() {
    const int pinned = zandrel_page_pinned_path();
    return pinned != 0 ? pinned == 2 : zandrel_page_emulated_gpu() != 0;
}

bool BrowserPage::PinnedSharp() {
    return zandrel_page_pinned_sharp() != 0;
}

bool BrowserPage::IsHidden() {
    return zandrel_page_hidden() != 0;
}

bool BrowserPage::TakeBackPress() {
    return zandrel_page_take_back() != 0;
}

bool BrowserPage::IsOnline() {
    return zandrel_page_online() != 0;
}

bool BrowserPage::NotificationsRefused() {
    return zandrel_page_notifications_refused() != 0;
}

std::vector<std::string> BrowserPage::QueryArguments() {
    char* raw = zandrel_page_query();
    std::istringstream query(raw);
    std::free(raw);
    std::vector<std::string> arguments;
    std::string pair;
    while (std::getline(query, pair, '&')) {
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        arguments.push_back("--" + Unescape(pair.substr(0, equals)));
        if (equals != std::string::npos) arguments.push_back(Unescape(pair.substr(equals + 1)));
    }
    return arguments;
}

bool BrowserPage::OpenUrl(const std::string& url) {
    return zandrel_page_open(url.c_str()) != 0;
}

bool BrowserPage::CopyText(const std::string& text) {
    return zandrel_page_copy(text.c_str()) != 0;
}

void BrowserPage::NoteFrameCost(double milliseconds) {
    zandrel_page_note_frame_cost(milliseconds);
}

void BrowserPage::FirstFrameShown() {
    zandrel_page_first_frame();
}

void BrowserPage::Leave() {
    zandrel_page_leave();
}

}  // namespace engine
