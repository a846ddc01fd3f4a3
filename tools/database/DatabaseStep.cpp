/*
 * Runs the two database steps, each of which builds its own ContentDatabase from the scripts. The
 * first checks the rules and writes the database file; the second loads lists of built pictures
 * and skins into temporary tables and checks against those, writing nothing.
 */
#include "database/DatabaseStep.h"

#include "database/ContentDatabase.h"

namespace tools {

void buildDatabase(const Build& build) {
    ContentDatabase database(build);
    // Throws on any fault, so a faulty database never replaces the file written before.
    database.check(build.content / "database/checks/rules.sql");
    writeFile(build.assets / "content.s3db", database.bytes());
}

void checkPictures(const Build& build) {
    std::vector<ContentDatabase::Row> pictures;
    for (const std::string& line : split(readFile(build.assets / "pictures.txt"), '\n')) {
        const std::vector<std::string> cells = split(line, '\t');
        // A line "shop/coin", tab, "main" gives the cells shop/coin, coin and main. A line with
        // fewer than two cells throws.
        pictures.push_back({cells.at(0), Path(cells.at(0)).filename(), cells.at(1)});
    }
    std::vector<ContentDatabase::Row> skins;
    if (const Path folder = build.assets / "images_mobile/anims"; std::filesystem::exists(folder)) {
        for (const Path& file : listFiles(folder, ".xml")) skins.push_back({file.stem()});
    }

    ContentDatabase database(build);
    database.addTable("Pictures (name TEXT, lastPart TEXT, pack TEXT)", pictures);
    database.addTable("Skins (name TEXT)", skins);
    database.check(build.content / "database/checks/pictures.sql");
}

}  // namespace tools
