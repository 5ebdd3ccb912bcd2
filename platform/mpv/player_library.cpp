#include "platform/mpv/player_library.h"

#include "platform/browser.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QPointer>
#include <QTimer>

#include <thread>
#include <vector>

// The one load of the library, shared by its players. Lives on the UI thread.
class PlayerLibrary::Load : public QObject {
public:
    explicit Load(QString folder) : folder_(std::move(folder)) {}

    struct Loaded {
        CreatePlayerEntry create = nullptr;
        QString why;
    };

    ~Load() override
    {
        if (worker_.joinable())
            worker_.join();
    }

    // Why the library could not be had, once its load has failed; null until then.
    const QString* failure() const { return done_ && !loaded_.create ? &loaded_.why : nullptr; }

    // Runs `then` from the event loop once the load has ended, while `context` lives.
    void whenLoaded(QObject* context, std::function<void(const Loaded&)> then)
    {
        if (done_) {
            QTimer::singleShot(0, context, [this, then] { then(loaded_); });
            return;
        }
        waiting_.push_back({context, std::move(then)});
    }

    // Loads on a worker thread, once.
    void start()
    {
        if (started_)
            return;
        started_ = true;
        const QString folder = folder_.isEmpty() ? QCoreApplication::applicationDirPath() : folder_;
        const QString path = folder + u'/' + QLatin1String(kPlayerLibraryFile);
        worker_ = std::thread([this, path] {
            // Never unloaded: players made by it live to the end of the program.
            QLibrary library(path);
            Loaded loaded;
            if (library.load())
                loaded.create = reinterpret_cast<CreatePlayerEntry>(library.resolve(kCreatePlayerEntry));
            if (!loaded.create)
                loaded.why = library.errorString();
            QMetaObject::invokeMethod(this, [this, loaded] { finish(loaded); }, Qt::QueuedConnection);
        });
    }

private:
    void finish(const Loaded& loaded)
    {
        loaded_ = loaded;
        done_ = true;
        for (auto& [context, then] : std::exchange(waiting_, {}))
            if (context)
                then(loaded_);
    }

    const QString folder_;
    std::thread worker_;
    bool started_ = false;
    bool done_ = false;
    Loaded loaded_;
    std::vector<std::pair<QPointer<QObject>, std::function<void(const Loaded&)>>> waiting_;
};

PlayerLibrary::PlayerLibrary(QString folder) : load_(std::make_shared<Load>(std::move(folder))) {}

PlayerLibrary::~PlayerLibrary() = default;

void PlayerLibrary::load() { load_->start(); }

void PlayerLibrary::loadBehind(IBrowser& browser)
{
    Load* load = load_.get();
    QObject::connect(&browser, &IBrowser::navigateComplete, load, &Load::start);
    QTimer::singleShot(1500, load, &Load::start);
}

PlayerFactory PlayerLibrary::factory(PlayListFetch fetchPlayList)
{
    return [load = load_, fetchPlayList](PlayerPanels panels, QString* why) -> std::unique_ptr<IPlayer> {
        if (const QString* failure = load->failure()) {
            if (why)
                *why = *failure;
            return nullptr;
        }
        auto player = std::make_unique<ArrivingPlayer>();
        // Queued: a window that plays as it is made loads the library once it is shown.
        QObject::connect(player.get(), &ArrivingPlayer::needed, load.get(), &Load::start, Qt::QueuedConnection);
        MpvPlayerOptions options;
        options.panels = panels;
        options.fetchPlayList = fetchPlayList;
        ArrivingPlayer* arriving = player.get();
        load->whenLoaded(arriving, [arriving, options](const Load::Loaded& loaded) {
            if (!loaded.create)
                return arriving->fail(loaded.why);
            QString why;
            std::unique_ptr<IPlayer> real(loaded.create(&options, &why));
            if (!real)
                return arriving->fail(why);
            arriving->arrive(std::move(real));
        });
        return player;
    };
}
