// A frame and a save of the real game, with a full shelter. A frame counts until the GPU has finished it.
// Ratios are medians over frames, or saves, that ran side by side.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <sqlite3.h>

#include "Measure.h"
#include "Shelters.h"
#include "app/GameSaver.h"
#include "data/records/RecordCodec.h"
#include "platform/Log.h"
#include "vantor/Vantor.h"
#include "vantor/render/Renderer.h"

namespace {

using bench::Times;
using Series = std::vector<Times>;

constexpr int WARM_UP_FRAMES = 600;
constexpr int FRAMES = 600;
constexpr int SAVES = 100;
// From here the screen is all floors, and the same ones at either depth.
constexpr int FLOOR_IN_VIEW = 5;

template <class Work>
Times timed(Work&& work) {
    const Times start = Times::now();
    work();
    return Times::now() - start;
}

class RunningGame {
public:
    RunningGame(int floors, bool drawn) : _platform({}, {.uid = "bench"}) {
        bench::saveFullShelter(_platform, floors);
        _main.emplace(_platform);
        while (!game().context.gameStarted) _platform.frame();
        bench::lookAtFloor(game(), FLOOR_IN_VIEW);
        _platform.frame(WARM_UP_FRAMES);
        if (!drawn) return;
        _platform.testStage().useRealGpu();
        _window = SDL_GL_GetCurrentWindow();
        _context = SDL_GL_GetCurrentContext();
        _platform.frame(10);
        glFinish();
    }
    ~RunningGame() { makeCurrent(); }

    skv::Game& game() const { return *_main->game(); }
    int drawCalls() const { return game().context.engine().renderer().drawCalls(); }

    Times timeFrame() {
        makeCurrent();
        return timed([&] {
            _platform.frame();
            if (_context) glFinish();
        });
    }

    // From the scene to the disk, as when the window is closed.
    Times timeSave() const {
        return timed([&] { game().saver->saveBeforeLeaving(); });
    }

private:
    void makeCurrent() const {
        if (_context) SDL_GL_MakeCurrent(_window, _context);
    }

    test::TestPlatform _platform;
    std::optional<skv::Main> _main;
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
};

// One prepared statement, which is a transaction of its own.
class BareSqlite {
public:
    BareSqlite() {
        sqlite3_open((_folder.path + "/bare.db").c_str(), &_database);
        sqlite3_exec(_database, "CREATE TABLE Save (State TEXT); INSERT INTO Save VALUES ('')", nullptr, nullptr,
                     nullptr);
        sqlite3_prepare_v2(_database, "REPLACE INTO Save (rowid, State) VALUES (1, ?)", -1, &_statement, nullptr);
    }
    ~BareSqlite() {
        sqlite3_finalize(_statement);
        sqlite3_close(_database);
    }

    Times timeSave(const std::string& bytes) const {
        return timed([&] {
            sqlite3_bind_text64(_statement, 1, bytes.data(), bytes.size(), SQLITE_STATIC, SQLITE_UTF8);
            if (sqlite3_step(_statement) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(_database));
            sqlite3_reset(_statement);
        });
    }

private:
    bench::ScratchFolder _folder;
    sqlite3* _database = nullptr;
    sqlite3_stmt* _statement = nullptr;
};

// By the real clock, and with "_cpu" by processor time. Without a divisor the figures are milliseconds.
void report(const std::string& name, const Series& series, const Series* divisors = nullptr) {
    for (const auto& [suffix, clock] : {std::pair{"", &Times::wall}, {"_cpu", &Times::cpu}}) {
        std::vector<double> values;
        for (std::size_t i = 0; i < series.size(); ++i)
            values.push_back(series[i].*clock / (divisors ? (*divisors)[i].*clock : 1));
        bench::report(name + suffix + (divisors ? "" : "_ms"), bench::median(values));
    }
}

void measureFrames() {
    RunningGame shallow(bench::SHALLOW, true);
    RunningGame deep(bench::DEEP, true);
    // All that the game and the engine do in a frame, up to the calls into GL.
    RunningGame undrawn(bench::DEEP, false);
    Series shallowFrames;
    Series deepFrames;
    Series logic;
    for (int frame = 0; frame < FRAMES; ++frame) {
        shallowFrames.push_back(shallow.timeFrame());
        deepFrames.push_back(deep.timeFrame());
        logic.push_back(undrawn.timeFrame());
    }
    report("frame_shallow", shallowFrames);
    report("frame_deep", deepFrames);
    report("frame_logic", logic);
    report("frame_deep_vs_shallow", deepFrames, &shallowFrames);
    report("frame_logic_share", logic, &deepFrames);
    bench::report("draw_calls_shallow", shallow.drawCalls());
    bench::report("draw_calls_deep", deep.drawCalls());
}

void measureSaves() {
    const RunningGame deep(bench::DEEP, false);
    const BareSqlite bare;
    Series saves;
    Series bareSaves;
    std::string bytes;
    for (int save = 0; save < SAVES; ++save) {
        saves.push_back(deep.timeSave());
        bytes = encodeRecord(deep.game().context.playerState());
        bareSaves.push_back(bare.timeSave(bytes));
    }
    bench::report("save_kb", double(bytes.size()) / 1024);
    report("save", saves);
    report("save_bare_sqlite", bareSaves);
    report("save_vs_bare_sqlite", saves, &bareSaves);
}

}  // namespace

int main() {
    const platform::LogRedirect log(bench::showErrors);
    measureFrames();
    measureSaves();
}
