# hensel_pow7 on random instances: the square-root programs share one driver.
exec bash "$(dirname "$0")/../crosscheck/root_instances.sh" hensel_pow7 "$@"
