#pragma once
// Facts of the machine and of the program: the computer's name, one running
// instance, the program's version and the regional settings.

#include <QByteArray>
#include <QString>

#include <functional>

namespace win {

// The computer's name: the host name up to its first ".", in upper case,
// whole however long (never cut to Windows' 15 characters).
QString computerName();

// One running instance: the first InstanceLock of a name on this machine (for
// this user) holds it until it is destroyed or its process ends, however it
// ends; later ones, in this or another process, do not.
class InstanceLock {
public:
    explicit InstanceLock(const QString& name);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    bool acquired() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// The system's request that the program stop, which Windows gives its
// windows as the end of the session: SIGTERM (a shutdown, the end of the
// desktop session, a kill) and SIGHUP (the terminal or session that started
// the program went away). After onStopRequest such a request no longer ends
// the process at once: handler runs on the event loop of the running
// QCoreApplication, with the signal's number, once per request, and the
// program ends itself. A later call replaces the handler; an empty one gives
// the signals back their default (the process ends).
void onStopRequest(std::function<void(int signal)> handler);

// The program's own version, the same for every deliverable of the build:
// 6, 95, 9 reads "06.95.09" where the program writes two digits per number.
struct ProgramVersion {
    int major;
    int minor;
    int revision;
    QString comments;  // the version's comment text (may be empty)
};
ProgramVersion programVersion();

// Whether an internet connection is active, as InternetGetConnectedState
// answers it: true when the machine has a default route (IPv4 or IPv6) that is
// up, through an interface other than the loopback. Whether the far end
// answers is not tested; that is the request's own business.
bool internetConnected();
// The same answer from the kernel's route tables as text (the content of
// /proc/net/route and /proc/net/ipv6_route).
bool hasDefaultRoute(const QByteArray& ipv4Routes, const QByteArray& ipv6Routes);

// The regional settings the program works with (the Italian ones that the vb
// conversions use), by the Windows locale item codes.
enum class LocaleItem {
    decimalSeparator = 14,   // ","
    thousandSeparator = 15,  // "."
    dateSeparator = 29,      // "/"
    timeSeparator = 30,      // ":"
    shortDate = 31,          // "dd/MM/yyyy"
};
QString localeInfo(LocaleItem item);

}  // namespace win
