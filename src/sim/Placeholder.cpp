// Driver code lives here.
