# sqrt_search on random instances: the square-root programs share one driver.
exec bash "$(dirname "$0")/../crosscheck/root_instances.sh" sqrt_search "$@"
