/*
 * Draws mpv's frames into a QOpenGLWidget through mpv's render API. The render context is made in
 * initializeGL once the widget has a GL context. From then on, mpv's update callback posts a
 * redraw to the widget's thread, which either schedules a paint or paints at once when the widget
 * cannot be shown; after each buffer swap mpv is told the frame reached the screen.
 * releaseRenderContext must run before the mpv handle is destroyed, and the destructor calls it as
 * well.
 */
#include "platform/mpv/mpv_video_widget.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <mpv/render_gl.h>

namespace {

// mpv looks up OpenGL functions through this; it answers from whatever context is current, which
// is the widget's during initializeGL and paintGL, and null when none is.
void* getProcAddress(void*, const char* name)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void*>(context->getProcAddress(QByteArray(name))) : nullptr;
}

}  // namespace

MpvVideoWidget::MpvVideoWidget(mpv_handle* mpv, QWidget* parent) : QOpenGLWidget(parent), mpv_(mpv)
{
    // Reporting each swap lets mpv time its frames; the check covers swaps before the context
    // exists or after it was freed.
    connect(this, &QOpenGLWidget::frameSwapped, this, [this] {
        if (render_)
            mpv_render_context_report_swap(render_);
    });
}

MpvVideoWidget::~MpvVideoWidget()
{
    releaseRenderContext();
}

bool MpvVideoWidget::isSupported()
{
    // Probed once per process and cached: whether a throwaway context can be created tells whether
    // GL works at all.
    static const bool supported = [] {
        QOpenGLContext context;
        return context.create();
    }();
    return supported;
}

void MpvVideoWidget::releaseRenderContext()
{
    // Cleared first so that a later initializeGL, for instance after reparenting, makes no new
    // context on a handle that is going away.
    mpv_ = nullptr;
    if (!render_)
        return;
    // The context's GL objects must be freed with the widget's context current, and the update
    // callback is cleared first so mpv posts no more redraws here.
    makeCurrent();
    mpv_render_context_set_update_callback(render_, nullptr, nullptr);
    mpv_render_context_free(render_);
    render_ = nullptr;
    doneCurrent();
}

void MpvVideoWidget::initializeGL()
{
    if (!mpv_)
        return;
    mpv_opengl_init_params glInit{&getProcAddress, nullptr};
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_OPENGL)},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glInit},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    // On failure render_ stays null, so paintGL only clears to black and renderContextReady is not
    // emitted.
    if (mpv_render_context_create(&render_, mpv_, params) < 0) {
        render_ = nullptr;
        return;
    }
    mpv_render_context_set_update_callback(render_, &MpvVideoWidget::onUpdate, this);
    emit renderContextReady();
}

void MpvVideoWidget::setBlank(bool blank)
{
    if (blank == blank_)
        return;
    blank_ = blank;
    update();
}

void MpvVideoWidget::paintGL()
{
    // Without a context, or when blanked, the frame is cleared to opaque black rather than left
    // with stale pixels.
    if (!render_ || blank_) {
        QOpenGLContext::currentContext()->functions()->glClearColor(0, 0, 0, 1);
        QOpenGLContext::currentContext()->functions()->glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    // mpv needs the framebuffer in device pixels: a 400x300 widget at ratio 2 gives an 800x600
    // target.
    const qreal ratio = devicePixelRatioF();
    mpv_opengl_fbo fbo{static_cast<int>(defaultFramebufferObject()), static_cast<int>(width() * ratio),
                       static_cast<int>(height() * ratio), 0};
    int flipY = 1;  // OpenGL rows run bottom-up in the widget's framebuffer too
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
        {MPV_RENDER_PARAM_FLIP_Y, &flipY},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    mpv_render_context_render(render_, params);
}

void MpvVideoWidget::onUpdate(void* self)
{
    // Runs on an mpv thread: only post.
    auto* widget = static_cast<MpvVideoWidget*>(self);
    // Queued, so redraw runs on the widget's own thread.
    QMetaObject::invokeMethod(widget, [widget] { widget->redraw(); }, Qt::QueuedConnection);
}

void MpvVideoWidget::redraw()
{
    // Each update callback must be answered with mpv_render_context_update; only a new frame needs
    // drawing.
    if (!render_ || !(mpv_render_context_update(render_) & MPV_RENDER_UPDATE_FRAME))
        return;
    if (isVisible() && !window()->isMinimized()) {
        update();
        return;
    }
    // Qt skips painting a widget that is not shown, and mpv would wait for the frame it
    // asked for; draw it anyway.
    makeCurrent();
    paintGL();
    doneCurrent();
}
