/*
 * Picks one job from the command line and runs it. The exit code is 0 on success, and 1 after the
 * usage text or an error message on stderr. One call runs one step, so the caller decides the
 * order of steps.
 */
#include "art/PictureStep.h"
#include "art/Preview.h"
#include "database/DatabaseStep.h"
#include "fonts/FontStep.h"
#include "lang/LangStep.h"
#include "movies/MovieStep.h"
#include "people/PeopleStep.h"
#include "sounds/SoundStep.h"

#include <cstdio>
#include <exception>

namespace {

using namespace tools;

struct Step {
    std::string_view name;
    void (*run)(const Build&);
};

// Each has an add_asset_step line in CMakeLists.txt.
constexpr Step STEPS[] = {
    {"fonts", buildFonts},    {"pictures", buildPictures}, {"lang", buildLang},     {"database", buildDatabase},
    {"check", checkPictures}, {"sounds", buildSounds},     {"people", buildPeople}, {"movies", buildMovies},
};

constexpr const char* USAGE =
    "usage: skelvane-assets STEP CONTENT_DIR ASSETS_DIR CACHE_DIR\n"
    "       skelvane-assets preview OUT.png [--zoom=N|--furnish] SHEET.svg|NAME-PATTERN...|--fonts\n"
    "       skelvane-assets people-sheets FOLDER\n"
    "Previews are made from the project's top folder.\n";

// False means that no form of the command matched, and main then prints the usage. A job that
// fails throws instead.
bool run(const Path& program, const std::vector<std::string>& arguments) {
    // The content folder is found from the working folder, but the assets and cache lie beside the
    // program. The asset steps don't use this: they take all three folders from their arguments.
    const Build here{"content", program.parent_path() / "assets", program.parent_path() / "asset-cache"};
    if (arguments.size() >= 3 && arguments[0] == "preview") {
        writePreview(here, arguments[1], {arguments.begin() + 2, arguments.end()});
        return true;
    }
    if (arguments.size() == 2 && arguments[0] == "people-sheets") {
        writePeopleSheets(here, arguments[1]);
        return true;
    }
    for (const Step& step : STEPS) {
        // The count must match exactly, so a step with a folder left out gets the usage text.
        if (arguments.size() == 4 && arguments[0] == step.name) {
            step.run({arguments[1], arguments[2], arguments[3]});
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (run(argv[0], {argv + 1, argv + argc})) {
            return 0;
        }
        std::fputs(USAGE, stderr);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
    }
    return 1;
}
