// SPDX-License-Identifier: GPL-3.0-or-later
// The drill as the page calls it: C functions over one WebDrill, in the
// WebAssembly build. The page hands texts in as bytes, takes the screen, the
// results and the events as JSON (byte_json.h), and answers the drill's
// calls for a random number, a cue and a voice through Module.plivorHost.
// Each action returns 1, or 0 when it failed; plivor_error() then says why,
// in code page 932 bytes, as the program's error box would.
#include "web_drill.h"

#include "data/program_error.h"
#include "drill/drill_devices.h"

#include <emscripten.h>

#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// clang-format off
EM_JS(int, plivor_host_draw, (), { return Module.plivorHost.draw(); });
EM_JS(void, plivor_host_play_cue, (const char* name), { Module.plivorHost.playCue(UTF8ToString(name)); });
EM_JS(void, plivor_host_play_voice, (const char* path, const char* name, int length), {
    Module.plivorHost.playVoice(UTF8ToString(path), String.fromCharCode.apply(null, HEAPU8.subarray(name, name + length)));
});
// clang-format on

// The page's generator and sound: a cue is started and the drill goes on at
// once, since a page may not block; a voice that cannot be played is the
// page's to report. The page fetches a voice by the name the record writes,
// whose code page 932 bytes go along with its path.
class PageDevices : public DrillDevices {
public:
    explicit PageDevices(const Drill& drill) : drill_(drill) {}
    int32_t draw() override { return plivor_host_draw(); }
    void playCue(const std::string& fileName) override { plivor_host_play_cue(fileName.c_str()); }
    void playVoice(const std::string& path) override
    {
        const std::string& name = drill_.voiceFile();
        plivor_host_play_voice(path.c_str(), name.data(), static_cast<int>(name.size()));
    }

private:
    const Drill& drill_;
};

// Where the page's question files and "dame.txt" lie, in its own memory.
constexpr const char* Folder = "/drill";

struct Page {
    Page() : devices(drill.drill()) {}
    // The drill is made first and told of its devices by reference; it
    // calls them only once an action runs.
    WebDrill drill{devices, Folder};
    PageDevices devices;
    std::string error;
    std::string reply;
};

Page& page()
{
    static const std::unique_ptr<Page> made = [] {
        // Emscripten's file system starts with a umask of 0777, which would
        // make every file the drill writes unreadable.
        umask(022);
        auto built = std::make_unique<Page>();
        if (chdir(Folder) != 0)
            built->error = "作業フォルダーを用意できません";
        return built;
    }();
    return *made;
}

template <typename Action>
int act(Action action)
{
    Page& p = page();
    p.error.clear();
    try {
        action(p.drill);
        return 1;
    } catch (const ToolkitError& error) {
        p.error = error.what();
    } catch (const std::exception& error) {
        p.error = error.what();
    }
    return 0;
}

const char* reply(std::string text)
{
    page().reply = std::move(text);
    return page().reply.c_str();
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int plivor_open(const char* fileName, const char* bytes, int size)
{
    return act([&](WebDrill& d) { d.open(fileName, std::string_view(bytes, static_cast<size_t>(size))); });
}
EMSCRIPTEN_KEEPALIVE int plivor_next()
{
    return act([](WebDrill& d) { d.drill().next(); });
}
EMSCRIPTEN_KEEPALIVE int plivor_press_piece(int place)
{
    return act([place](WebDrill& d) { d.drill().pressPiece(place); });
}
EMSCRIPTEN_KEEPALIVE int plivor_complete_answer()
{
    return act([](WebDrill& d) { d.drill().completeAnswer(); });
}
EMSCRIPTEN_KEEPALIVE int plivor_take_back_piece()
{
    return act([](WebDrill& d) { d.drill().takeBackPiece(); });
}
EMSCRIPTEN_KEEPALIVE int plivor_clear_answer()
{
    return act([](WebDrill& d) { d.drill().clearAnswer(); });
}
EMSCRIPTEN_KEEPALIVE int plivor_reopen()
{
    return act([](WebDrill& d) { d.drill().reopen(); });
}
EMSCRIPTEN_KEEPALIVE int plivor_listen()
{
    return act([](WebDrill& d) { d.drill().listen(); });
}
EMSCRIPTEN_KEEPALIVE int plivor_set_question_limit(const char* text)
{
    return act([text](WebDrill& d) { d.drill().setQuestionLimit(text); });
}
EMSCRIPTEN_KEEPALIVE int plivor_toggle_list_order()
{
    return act([](WebDrill& d) { d.drill().toggleListOrder(); });
}
EMSCRIPTEN_KEEPALIVE int plivor_toggle_auto_play()
{
    return act([](WebDrill& d) { d.drill().toggleAutoPlay(); });
}
EMSCRIPTEN_KEEPALIVE int plivor_set_deal_afresh(int on)
{
    return act([on](WebDrill& d) { d.drill().setDealAfresh(on != 0); });
}
EMSCRIPTEN_KEEPALIVE int plivor_report_score()
{
    return act([](WebDrill& d) { d.drill().reportScore(); });
}
EMSCRIPTEN_KEEPALIVE int plivor_retry_wrong_answers()
{
    return act([](WebDrill& d) { d.drill().retryWrongAnswers(); });
}
EMSCRIPTEN_KEEPALIVE int plivor_set_clock(const char* date, const char* time)
{
    return act([date, time](WebDrill& d) { d.results().setClock(date, time); });
}
EMSCRIPTEN_KEEPALIVE const char* plivor_screen()
{
    return reply(page().drill.screenJson());
}
EMSCRIPTEN_KEEPALIVE const char* plivor_results(int fromLine)
{
    return reply(page().drill.resultsJson(fromLine));
}
EMSCRIPTEN_KEEPALIVE const char* plivor_voice_names()
{
    return reply(page().drill.voiceNamesJson());
}
EMSCRIPTEN_KEEPALIVE const char* plivor_take_events()
{
    return reply(page().drill.takeEventsJson());
}
EMSCRIPTEN_KEEPALIVE const char* plivor_error()
{
    return page().error.c_str();
}

} // extern "C"
