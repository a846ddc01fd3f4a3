#pragma once

#include <map>
#include <memory>
#include <vector>

#include "com/zentrae/xpromo/XPromo.h"
#include "enums/Prelude.h"
#include "platform/Overlay.h"
#include "vantor/events/EventDispatcher.h"

namespace platform {
class Stage;
}

namespace skv {

// A screen that the publisher's library draws through us. Its status codes are the types of the events it sends.
class XpromodemoAbstractView : public EventDispatcher, public zentrae::IGraphicsDevice {
public:
    static constexpr EventType XPROMO_UIOpened = "xpromo_ui_opened";
    static constexpr EventType XPROMO_UIClosed = "xpromo_ui_closed";
    static constexpr EventType XPROMO_UIFailed = "xpromo_ui_failed";
    // Asks the host to take the view off.
    static constexpr EventType DISMISSED = "xpromo_ui_dismissed";

    XpromodemoAbstractView(zentrae::XPromo& library, const platform::Stage& stage) : _library(library), _stage(stage) {}

    virtual void onStart();
    void onStop();
    // Has the library render a frame, and tells when the screen has opened or closed.
    void onDraw();
    void draw(platform::Canvas& canvas) const;
    // Both answer whether the library took the input.
    bool onPointer(const platform::PointerEvent& event);
    bool onKey(const platform::KeyEvent& event);

    int GetViewportWidth() override;
    int GetViewportHeight() override;
    double GetScaleFactor() override;
    platform::ScriptValue CreateImage(const platform::ScriptValue& bitmap) override;
    void DestroyImage(const platform::ScriptValue& image) override;
    void DrawImage(const platform::ScriptValue& image, const zentrae::DrawMatrix& matrix,
                   const zentrae::SourceRect& source, unsigned colour) override;
    // The layout of a batch is the library's secret, so it draws nothing.
    void DrawBatch(const zentrae::ByteBlock&, const platform::ScriptValue&) override {}

protected:
    virtual std::unique_ptr<zentrae::IMoreGamesUI> uiCreate() = 0;

    zentrae::XPromo& _library;
    const platform::Stage& _stage;

private:
    struct Image {
        // Held, so that no other object takes the address by which the image is known.
        platform::ScriptValue handle;
        platform::Bitmap pixels;
    };

    // An area of the stage, filled with an image or, where there is none, with a flat colour.
    struct Fill {
        platform::Rectangle area;
        platform::Bitmap image;
        platform::Matrix transform;
        unsigned colour;
    };

    // From the viewport, in which the library works, to the stage.
    platform::Matrix viewportToStage();

    // Shared, since a screen may be taken off from inside one of its own calls.
    std::shared_ptr<zentrae::IMoreGamesUI> _ui;
    int _lastState = zentrae::XPromo::STATE_Minimized;
    std::map<const platform::ScriptObject*, Image> _images;
    std::vector<Fill> _drawing;
};

// Takes itself off when it closes, or when no landing page is due.
class XpromodemoLandingPageView final : public XpromodemoAbstractView {
public:
    XpromodemoLandingPageView(zentrae::XPromo& library, const platform::Stage& stage);

    void onStart() override;

private:
    std::unique_ptr<zentrae::IMoreGamesUI> uiCreate() override { return _library.CreateLandingPageUI(*this); }
    void onClosed(Event& status);
};

class XpromodemoMoreGamesView final : public XpromodemoAbstractView {
public:
    using XpromodemoAbstractView::XpromodemoAbstractView;

private:
    std::unique_ptr<zentrae::IMoreGamesUI> uiCreate() override { return _library.CreateMoreGamesUI(*this); }
};

// Drawn in a viewport of fixed height, stretched over the stage. Any button takes it off.
class XpromodemoUpsellScreenView final : public XpromodemoAbstractView, public zentrae::IEventHandler {
public:
    using XpromodemoAbstractView::XpromodemoAbstractView;

    int GetViewportWidth() override;
    int GetViewportHeight() override;
    void OnButtonPressed(const std::string&) override { dispatch(DISMISSED); }

private:
    std::unique_ptr<zentrae::IMoreGamesUI> uiCreate() override {
        return _library.CreateUpsellScreenUI(*this, *this, "res");
    }
};

}  // namespace skv
