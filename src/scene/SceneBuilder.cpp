// Scene construction lives here.
