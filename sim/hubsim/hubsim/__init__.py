"""The simulated Orbis result hub."""
