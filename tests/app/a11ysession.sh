#!/bin/sh
# Runs a test program in a D-Bus session of its own with the accessibility
# bus up (at-spi2-core's launcher), so that Qt's AT-SPI bridge is switched on
# as under a screen reader. Without the launcher the program runs as it is.
launcher=/usr/libexec/at-spi-bus-launcher
if [ ! -x "$launcher" ] || ! command -v dbus-run-session >/dev/null 2>&1; then
  exec "$@"
fi
exec dbus-run-session -- sh -c '
  "$0" --launch-immediately &
  bus=$!
  tries=0
  until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
          org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true; do
    tries=$((tries + 1))
    [ $tries -gt 100 ] && break
    sleep 0.1
  done
  QS_A11Y_BUS=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
  status=$?
  kill $bus 2>/dev/null
  wait $bus 2>/dev/null
  exit $status' "$launcher" "$@"
