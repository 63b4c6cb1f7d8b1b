# shellcheck shell=sh
# Sourced by the benchmark scripts. One core keeps the timings steady on a busy many-core
# machine: $pin runs a command on the last of the cores this process may use (away from core 0,
# where interrupts land), and is empty where taskset is missing.
pin=""
if command -v taskset >/dev/null 2>&1; then
  allowed=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status)
  core=${allowed##*[,-]}
  if [ -n "$core" ]; then pin="taskset -c $core"; fi
fi
