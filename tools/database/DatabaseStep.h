#pragma once

#include "core/Build.h"

namespace tools {

// Writes content.s3db, if its rows keep the rules of content/database/checks/rules.sql.
void buildDatabase(const Build& build);

// Fails unless every picture and skin that the database names has been built.
void checkPictures(const Build& build);

}  // namespace tools
