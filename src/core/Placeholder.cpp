// Game code lives here.
