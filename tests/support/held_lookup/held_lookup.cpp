// Preloaded into a child process by the tests (LD_PRELOAD): a name lookup of the host that
// TOVIK_HELD_HOST names is held up 5 seconds, as on a machine whose name server does not
// answer, and then fails; its start is marked by creating the file TOVIK_HELD_MARK. Every
// other lookup goes to the C library.
#include <dlfcn.h>
#include <fcntl.h>
#include <netdb.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

extern "C" int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints,
                           struct addrinfo** result)
{
    const char* held = std::getenv("TOVIK_HELD_HOST");
    if (node && held && std::strcmp(node, held) == 0) {
        if (const char* mark = std::getenv("TOVIK_HELD_MARK")) {
            const int fd = open(mark, O_WRONLY | O_CREAT, 0600);
            if (fd >= 0)
                close(fd);
        }
        sleep(5);
        return EAI_AGAIN;
    }
    using Lookup = int (*)(const char*, const char*, const struct addrinfo*, struct addrinfo**);
    static const auto real = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return real(node, service, hints, result);
}
