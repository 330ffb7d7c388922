# Sourced by the install checks.
set -eu

# Ends the check with a message.
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
