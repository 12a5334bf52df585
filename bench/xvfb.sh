# Sourced by the benchmark scripts that run the program on a private X server.

# Starts Xvfb (1280 x 1024, 24 bits) on a display no one uses, exports DISPLAY and sets xvfb to
# its process id.
start_xvfb() {
  local fd n
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  read -r -t 20 n <&"$fd"
  exec {fd}>&-
  export DISPLAY=:$n
}

# Waits until a window manager has announced itself on the display.
wait_for_wm() {
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do sleep 0.05; done
}
