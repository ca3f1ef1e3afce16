#pragma once
// The serial link to the logger. Until the port layer is in place the link never reports a
// logger on the line, so the presence indicator stays hidden and logger commands say that
// the logger is not ready.

namespace talmaro {

class LoggerLink {
public:
    // Forget the receive state and record the port; it is opened by the first linkReady.
    void resetLink(int port) { port_ = port; }
    // Opens the port when needed; true when the logger line is on.
    bool linkReady() { return false; }
    void sendPresenceQuery() {}
    bool presenceReply() { return false; }
    void closePort() {}
    int port() const { return port_; }

private:
    int port_ = 1;
};

}  // namespace talmaro
