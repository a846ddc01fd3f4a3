/*
 * Fetches a few lines of text from the content host and turns them into labels and a picture on a
 * panel. load sends the request, show adds the texts and asks for the picture, and showPicture
 * fits that into its box. Both answers arrive later, so their callbacks hold the teaser weakly and
 * do nothing once it has gone. The owner has to pass its ticks on, as they drive the throbber.
 */
#include "popups/meta/Teaser.h"

#include <algorithm>
#include <cctype>
#include "assets/IImageManager.h"
#include "context/Config.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "ui/StyledTextField.h"
#include "ui/Throbber.h"
#include "ui/windows/WindowFactory.h"

namespace skv {
namespace {

constexpr Box TITLE{24, 16, 504, 32};
constexpr Box PICTURE{24, 52, 504, 180};
constexpr Box SUBTITLE{24, 238, 504, 36};
constexpr double BODY_Y = 278;
constexpr std::size_t LINES = 4;
// No more is read of an answer; its first lines still show when it is longer.
constexpr std::size_t LONGEST_ANSWER = 4096;

// Nothing that could lead away from the host, climb its folders or add a query.
bool isPlainRelativePath(std::string_view path) {
    // Taken as unsigned because isalnum is undefined for negative values, which a plain char can
    // have.
    const auto plain = [](unsigned char c) { return std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-'; };
    // The character list has no colon, question mark, percent sign or backslash, so "a.png?x=1" is
    // refused.
    return platform::Files::isSafeName(path) && std::ranges::all_of(path, plain);
}

}  // namespace

Teaser::Teaser(IContext& context)
    : SkelSprite(context),
      _panel(add(context.windowFactory().getExpertSlot2(), {})),
      _throbber(makeRef<Throbber>(context, this)) {
    _throbber->centreIn(PICTURE);
}

std::string Teaser::host() const {
    return _context.getConfigParam(Config::GIFT_CODE).value_or("");
}

void Teaser::load() {
    auto request = platform::HttpRequest::get(host() + "/crosspromotion2.php", {{"language", _context.languageName()}});
    request.maxBytes = LONGEST_ANSWER;
    request.truncate = true;
    _context.platform().http->send(std::move(request),
                                   [teaser = Weak<Teaser>(this)](const platform::HttpResponse& answer) {
                                       if (teaser && !teaser->destroyed() && answer.ok())
                                           teaser->show(platform::split(answer.body, "\n"));
                                   });
}

void Teaser::show(const std::vector<std::string>& lines) {
    // An answer with fewer than four lines adds nothing at all; lines after the fourth are
    // ignored.
    if (lines.size() < LINES) return;
    const auto line = [&](int number) { return lines.at(number); };
    addLabel(line(1), FontStyle::PRODUCT_LABEL, TITLE);
    onPaper(addLabel(line(2), FontStyle::LVL_GREY, SUBTITLE));
    addLabel(line(3), FontStyle::PRODUCT_LABEL, {0, BODY_Y, _panel->width(), _panel->height()}, HAlign::CENTER,
             VAlign::TOP);

    // The texts are already up by now, so a refused path costs only the picture.
    if (!isPlainRelativePath(line(0))) return logInfo("the teaser's picture is not a plain relative path");
    _throbber->show();
    _context.imageManager().getSpriteFromUrl(host() + '/' + line(0),
                                             [teaser = Weak<Teaser>(this)](SkelSprite& picture) {
                                                 if (teaser && !teaser->destroyed()) teaser->showPicture(picture);
                                             });
}

void Teaser::showPicture(SkelSprite& picture) {
    _throbber->hide();
    addChild(&picture);
    // The smaller ratio keeps the proportions, and the 1.0 stops small pictures from growing. One
    // of 1008 by 180 is halved to 504 by 90.
    picture.setScale(std::min({1.0, PICTURE.width / picture.width(), PICTURE.height / picture.height()}));
    centreIn(picture, PICTURE);
}

void Teaser::tick(double elapsedMillis) {
    _throbber->tick(elapsedMillis);
}

}  // namespace skv
