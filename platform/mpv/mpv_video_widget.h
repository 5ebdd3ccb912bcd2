#pragma once
// The picture of an mpv player, drawn through mpv's render API into an OpenGL widget. This
// works the same under X11 and Wayland (embedding a native window id works under X11 only).

#include <QOpenGLWidget>

struct mpv_handle;
struct mpv_render_context;

class MpvVideoWidget : public QOpenGLWidget {
    Q_OBJECT
public:
    MpvVideoWidget(mpv_handle* mpv, QWidget* parent = nullptr);
    ~MpvVideoWidget() override;

    // Whether the window system draws OpenGL at all: where it does not (the offscreen
    // platform, a display without GL), a window holding this widget cannot even be shown.
    static bool isSupported();

    // Frees the render context; the player calls it before it destroys its handle, and the
    // widget then stays black.
    void releaseRenderContext();
    bool hasRenderContext() const { return render_ != nullptr; }
    // Black instead of mpv's picture, for a clip that has none (sound, a radio stream): mpv
    // would leave the last picture of the clip before on the screen.
    void setBlank(bool blank);

signals:
    // The render context exists: from now on mpv can show video.
    void renderContextReady();

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    static void onUpdate(void* self);
    void redraw();

    mpv_handle* mpv_;
    mpv_render_context* render_ = nullptr;
    bool blank_ = false;
};
